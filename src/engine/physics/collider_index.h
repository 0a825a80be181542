#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/geometry/bounds_tree.h"

namespace Engine {

/// Knows where every enabled collider is, and which have changed since the last step.
class ColliderIndex {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Cheap enough for every write to a transform: the tree is only brought up to date by the next search.
    void MarkChanged(Collider& collider) {
        _stale.Add(collider);
        _changed.Add(collider);
    }
    void MarkAllChanged();
    void SetTrigger(Collider& collider, bool isTrigger);

    std::span<Collider* const> Changed() const { return _changed.colliders; }
    void ForgetChanges();

    /// Visits the solids, or the triggers, whose boxes pass `reaches(bounds)`. The visitor must change no collider.
    template <class Reaches, class Visit>
    void Search(bool triggers, const Reaches& reaches, const Visit& visit) {
        if (!_stale.colliders.empty()) Refresh();
        _trees[triggers].Search(reaches, [&](void* item) { visit(*static_cast<Collider*>(item)); });
    }

    template <class Visit>
    void SearchBox(bool triggers, const Bounds& box, const Visit& visit) {
        Search(triggers, [&](const Bounds& bounds) { return bounds.Intersects(box); }, visit);
    }

private:
    /// A set whose members remember their own place in it.
    struct List {
        int Collider::* slot;
        std::vector<Collider*> colliders;

        void Add(Collider& collider) {
            if (collider.*slot >= 0) return;
            collider.*slot = static_cast<int>(colliders.size());
            colliders.push_back(&collider);
        }
        void Remove(Collider& collider);
        void Clear();
    };

    void Refresh();
    void Uproot(Collider& collider);

    BoundsTree _trees[2];  ///< Solids, then triggers.
    List _stale{&Collider::_staleSlot};
    List _changed{&Collider::_changedSlot};
    uint32_t _lastSerial = 0;
};

}  // namespace Engine
