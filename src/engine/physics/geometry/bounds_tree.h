#pragma once

#include <vector>

#include "engine/maths/bounds.h"

namespace Engine {

/// A tree of nested boxes over things that come, go and move, so that a query visits only what is near it.
class BoundsTree {
public:
    using Leaf = int;
    static constexpr Leaf NoLeaf = -1;

    Leaf Insert(const Bounds& bounds, void* item);
    void Remove(Leaf leaf);
    /// Costs nothing while `bounds` stays within the slack that the leaf got when it last moved.
    void Move(Leaf leaf, const Bounds& bounds);

    /// Calls `visit(item)` for every leaf whose box, and whose ancestors' boxes, pass `reaches(bounds)`.
    template <class Reaches, class Visit>
    void Search(const Reaches& reaches, const Visit& visit) const {
        if (_root != NoLeaf && reaches(_nodes[_root].bounds)) SearchBelow(_root, reaches, visit);
    }

private:
    struct Node {
        Bounds bounds;
        int children[2] = {NoLeaf, NoLeaf};
        int parent = NoLeaf;  ///< Of a free node: the next free one.
        int height = 0;
        void* item = nullptr;
    };

    template <class Reaches, class Visit>
    void SearchBelow(int index, const Reaches& reaches, const Visit& visit) const {
        while (_nodes[index].height > 0) {
            const auto [left, right] = _nodes[index].children;
            const bool inLeft = reaches(_nodes[left].bounds);
            const bool inRight = reaches(_nodes[right].bounds);
            if (!inLeft && !inRight) return;
            if (inLeft && inRight) SearchBelow(left, reaches, visit);
            index = inRight ? right : left;
        }
        visit(_nodes[index].item);
    }

    int Allocate();
    void Release(int index);
    void Attach(Leaf leaf);
    void Detach(Leaf leaf);
    int CheapestSibling(const Bounds& bounds) const;
    void Replace(int parent, int child, int replacement);
    void Refit(int index);
    void RefitUpwards(int index);
    void Rotate(int index);

    std::vector<Node> _nodes;
    int _root = NoLeaf;
    int _firstFree = NoLeaf;
};

}  // namespace Engine
