/*
 * Keeps solids and triggers in separate bounds trees and brings them up to date lazily: changes
 * only queue colliders on two lists, of which the next search empties the stale one, while the
 * changed one lasts until `ForgetChanges`.
 */
#include "engine/physics/collider_index.h"

namespace Engine {

void ColliderIndex::List::Remove(Collider& collider) {
    if (collider.*slot < 0) return;
    Collider* last = colliders.back();
    colliders[collider.*slot] = last;
    last->*slot = collider.*slot;
    // Must follow the line above: when the collider is itself the last, that line writes its old
    // slot back.
    collider.*slot = -1;
    colliders.pop_back();
}

void ColliderIndex::List::Clear() {
    for (Collider* collider : colliders) collider->*slot = -1;
    colliders.clear();
}

void ColliderIndex::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    MarkChanged(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    Uproot(collider);
    _stale.Remove(collider);
    _changed.Remove(collider);
    collider._serial = 0;
}

void ColliderIndex::MarkAllChanged() {
    for (const bool triggers : {false, true}) {
        // The search refreshes the trees first, so colliders not yet inserted are visited too.
        Search(triggers, [](const Bounds&) { return true; }, [&](Collider& collider) { _changed.Add(collider); });
    }
}

void ColliderIndex::SetTrigger(Collider& collider, bool isTrigger) {
    // The flag picks the tree, so the leaf has to go before the flag changes.
    Uproot(collider);
    collider._isTrigger = isTrigger;
    MarkChanged(collider);
}

void ColliderIndex::ForgetChanges() {
    _changed.Clear();
}

void ColliderIndex::Refresh() {
    for (Collider* collider : _stale.colliders) {
        BoundsTree& tree = _trees[collider->_isTrigger];
        if (collider->_leaf == BoundsTree::NoLeaf) {
            collider->_leaf = tree.Insert(collider->GetBounds(), collider);
        } else {
            tree.Move(collider->_leaf, collider->GetBounds());
        }
    }
    _stale.Clear();
}

void ColliderIndex::Uproot(Collider& collider) {
    if (collider._leaf != BoundsTree::NoLeaf) _trees[collider._isTrigger].Remove(collider._leaf);
    collider._leaf = BoundsTree::NoLeaf;
}

}  // namespace Engine
