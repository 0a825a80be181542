#pragma once

#include "engine/physics/dynamics/solver.h"

namespace Engine {

/// The solver's copy of a solid that is not simulated itself, kept while a simulated body is near.
class Obstacle : public Participant {
public:
    bool needed = true;

    Obstacle(Solver& solver, Collider& collider);
    ~Obstacle() override;

    /// False once the collider has been disabled or has another shape.
    bool Mirrors(const Collider& collider) const;
    /// Takes the collider's pose, and the velocity with which it got there.
    void Follow();
    Bounds GetBounds() const { return _shape.GetBounds(); }
    /// Whether the collider has gone from where the solver last saw it.
    bool IsDisplaced() const;

    Collider* ColliderOf(int) const override { return _collider.Get(); }
    Vec3 EntryVelocity() const override { return FromBullet(_body.getLinearVelocity()); }

private:
    Solver& _solver;
    Ref<Collider> _collider;
    uint32_t _serial;
    uint32_t _revision;
    ConvexShape _shape;
    std::unique_ptr<btCollisionShape> _solid;
    btRigidBody _body;
};

}  // namespace Engine
