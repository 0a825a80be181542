#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
/// Without its scale.
btTransform ToBullet(const Pose& pose);
Pose FromBullet(const btTransform& transform);

/// Where a shape stands.
btTransform PlacementOf(const ConvexShape& shape);
/// The shape at the origin.
std::unique_ptr<btCollisionShape> MakeSolid(const ConvexShape& shape);

/// Bullet's world. The user index of each of its objects is a layer.
class Solver : private btOverlapFilterCallback {
public:
    explicit Solver(const Physics& physics);

    btDiscreteDynamicsWorld& Scene() { return _scene; }

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    const Physics& _physics;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _constraints;
    btDiscreteDynamicsWorld _scene{&_dispatcher, &_broadphase, &_constraints, &_configuration};
};

/// Something in the solver's world; the user pointer of its Bullet body leads back here.
class Participant {
public:
    virtual ~Participant() = default;

    /// The collider behind the part that Bullet names in a contact; null when it is gone.
    virtual Collider* ColliderOf(int part) const = 0;
    /// As it was when the step began.
    virtual Vec3 EntryVelocity() const = 0;
};

}  // namespace Engine
