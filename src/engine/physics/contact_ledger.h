#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Two colliders that touch. The vectors, as `first` sees them, are only set for solids.
struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    uint64_t key = 0;  ///< Both serials, the lower in front.
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};

    static Contact Between(Collider& a, Collider& b, Vec3 point = {}, Vec3 normal = {}, Vec3 relativeVelocity = {});
    /// False once either side has been disabled, even if it was enabled again.
    bool IsLive() const;
};

/// Compares the contacts of a step with those of the last, and tells the objects on both sides.
/// A contact that ends because a side was disabled gets no exit.
class ContactLedger {
public:
    enum class Kind { Trigger, Collision };

    explicit ContactLedger(Kind kind) : _kind(kind) {}

    std::span<const Contact> Previous() const { return _previous; }
    /// Of several for one pair, one is kept.
    void Add(const Contact& contact) { _current.push_back(contact); }
    /// Calls back in the order in which the colliders were enabled, and begins the next step.
    void Report();

private:
    enum class Phase { Enter, Stay, Exit };

    void Deliver(const Contact& contact, Phase phase) const;
    void DeliverTo(Component& receiver, const Collision& collision, Phase phase) const;

    Kind _kind;
    std::vector<Contact> _previous;
    std::vector<Contact> _current;
};

}  // namespace Engine
