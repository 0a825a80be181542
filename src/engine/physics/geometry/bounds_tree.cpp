/*
 * Maintains a binary tree of boxes in one array, linked by index. A leaf holds an item; a branch
 * has exactly two children and the box around both. Insert and Move hang a leaf beside a sibling
 * that adds little surface, then rotate and refit up to the root, while Remove lets the sibling
 * take the branch's place. A leaf's index holds until its removal, but references into the array
 * may not outlive an Allocate.
 */
#include "engine/physics/geometry/bounds_tree.h"

namespace Engine {
namespace {

/// Metres around a leaf that has moved. More means fewer re-insertions, but more false candidates.
constexpr float MovingSlack = 0.75F;

/// Half the surface, which is in proportion to the chance that a query meets the box.
float Area(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

}  // namespace

BoundsTree::Leaf BoundsTree::Insert(const Bounds& bounds, void* item) {
    const Leaf leaf = Allocate();
    // Assigning the whole node also clears the links and height that a reused one still carries.
    _nodes[leaf] = {.bounds = bounds, .item = item};
    Attach(leaf);
    return leaf;
}

void BoundsTree::Remove(Leaf leaf) {
    Detach(leaf);
    Release(leaf);
}

void BoundsTree::Move(Leaf leaf, const Bounds& bounds) {
    const Bounds& held = _nodes[leaf].bounds;
    if (held.Contains(bounds)) return;
    Detach(leaf);
    // Only a leaf that has moved gets slack, so a thing that stays put keeps a tight box. After
    // this, a shift of 0.5 m costs nothing, while one of 1 m inserts the leaf again.
    _nodes[leaf].bounds = bounds.Grown(MovingSlack);
    Attach(leaf);
}

int BoundsTree::Allocate() {
    if (_firstFree == NoLeaf) {
        _nodes.emplace_back();
        return static_cast<int>(_nodes.size()) - 1;
    }
    const int index = _firstFree;
    // The free list runs through `parent`, so this must be read before the caller overwrites the
    // node.
    _firstFree = _nodes[index].parent;
    return index;
}

void BoundsTree::Release(int index) {
    _nodes[index].parent = _firstFree;
    _firstFree = index;
}

void BoundsTree::Attach(Leaf leaf) {
    if (_root == NoLeaf) return Replace(NoLeaf, NoLeaf, leaf);
    const int sibling = CheapestSibling(_nodes[leaf].bounds);
    const int branch = Allocate();
    _nodes[branch] = {.children = {sibling, leaf}};
    // Needs the sibling's old parent, so it must run before the next line changes that.
    Replace(_nodes[sibling].parent, sibling, branch);
    _nodes[sibling].parent = _nodes[leaf].parent = branch;
    RefitUpwards(branch);
}

void BoundsTree::Detach(Leaf leaf) {
    const int branch = _nodes[leaf].parent;
    if (branch == NoLeaf) {
        _root = NoLeaf;
        return;
    }
    const auto [left, right] = _nodes[branch].children;
    const int above = _nodes[branch].parent;
    Replace(above, branch, left == leaf ? right : left);
    Release(branch);
    // The branch is gone, so refitting starts above it; if it was the root, there is nothing to
    // do.
    RefitUpwards(above);
}

/// Walks down towards the node whose pairing with `bounds` adds the least surface to the tree.
int BoundsTree::CheapestSibling(const Bounds& bounds) const {
    const float own = Area(bounds);
    int best = _root;
    // Pairing with the root would make a new root of this size, which is the cost to beat.
    float bestCost = Area(_nodes[_root].bounds.Merged(bounds));
    float inherited = 0;  // What the ancestors grow by.
    for (int index = _root; _nodes[index].height > 0;) {
        const Node& node = _nodes[index];
        inherited += Area(node.bounds.Merged(bounds)) - Area(node.bounds);
        std::pair<float, float> promise[2];  // The least cost below each child, then its distance.
        for (int side = 0; side < 2; ++side) {
            const Node& child = _nodes[node.children[side]];
            const float cost = inherited + Area(child.bounds.Merged(bounds));
            if (cost <= bestCost) bestCost = cost, best = node.children[side];
            // Anything below the child makes it grow to the merged box and adds a branch no
            // smaller than `bounds`. With cost 14, child surface 10 and own surface 3, nothing
            // below can cost less than 7. A leaf has nothing below it, hence infinity.
            promise[side] = {child.height > 0 ? cost - Area(child.bounds) + own : Infinity,
                             SqrLength(child.bounds.Center() - bounds.Center())};
        }
        const int side = promise[1] < promise[0] ? 1 : 0;
        // Not even the better side can beat what was found, so going deeper is pointless.
        if (promise[side].first >= bestCost) break;
        index = node.children[side];
    }
    return best;
}

void BoundsTree::Replace(int parent, int child, int replacement) {
    _nodes[replacement].parent = parent;
    if (parent == NoLeaf) {
        _root = replacement;
    } else {
        auto& children = _nodes[parent].children;
        children[children[0] == child ? 0 : 1] = replacement;
    }
}

void BoundsTree::Refit(int index) {
    Node& node = _nodes[index];
    const Node& left = _nodes[node.children[0]];
    const Node& right = _nodes[node.children[1]];
    node.bounds = left.bounds.Merged(right.bounds);
    node.height = 1 + std::max(left.height, right.height);
}

void BoundsTree::RefitUpwards(int index) {
    for (; index != NoLeaf; index = _nodes[index].parent) {
        // Rotating comes first: it reads only the nodes below, which are up to date, and may
        // change the height that Refit then takes.
        Rotate(index);
        Refit(index);
    }
}

/// Swaps a child with a grandchild when that shrinks the box between them. Without it, blocks that are added in a
/// row would form a list.
void BoundsTree::Rotate(int index) {
    float bestGain = 0;
    int sinking = NoLeaf;
    int rising = NoLeaf;
    for (int side = 0; side < 2; ++side) {
        const int child = _nodes[index].children[side];
        const Node& branch = _nodes[_nodes[index].children[1 - side]];
        if (branch.height == 0) continue;
        for (int low = 0; low < 2; ++low) {
            const Bounds& staying = _nodes[branch.children[1 - low]].bounds;
            // After the swap the branch would hold `staying` and `child`, so this is the surface
            // it would lose.
            const float gain = Area(branch.bounds) - Area(staying.Merged(_nodes[child].bounds));
            // At equal gain a swap must lift the taller subtree, which keeps boxes of equal size
            // from piling up into a deep chain.
            const bool onlyFlattens = gain == bestGain && _nodes[branch.children[low]].height > _nodes[child].height;
            if (gain > bestGain || onlyFlattens) bestGain = gain, sinking = child, rising = branch.children[low];
        }
    }
    if (sinking == NoLeaf) return;
    // Read before the first Replace, which gives `rising` a new parent.
    const int branch = _nodes[rising].parent;
    Replace(index, sinking, rising);
    Replace(branch, rising, sinking);
    // The node at `index` still covers the same leaves, and RefitUpwards renews its height next.
    Refit(branch);
}

}  // namespace Engine
