/*
 * Sets up Bullet's world and converts the engine's poses and shapes for it. MakeSolid builds a
 * shape around its own origin and PlacementOf tells where that origin stands, so a caller needs
 * both. The world itself has no gravity, since SimulatedBody::Push gives each body its own.
 */
#include "engine/physics/dynamics/solver.h"

namespace Engine {
namespace {

/// Bullet's default pools take megabytes; beyond these it falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

std::unique_ptr<btCollisionShape> MakeRoundSolid(const ConvexShape& shape) {
    const Vec3 length = shape.extents * 2.0F;
    // Bullet's capsule height runs between the centres of the caps: extent 0.5 and radius 0.25
    // give height 1 and a total length of 1.5.
    if (length.x > 0) return std::make_unique<btCapsuleShapeX>(shape.radius, length.x);
    if (length.y > 0) return std::make_unique<btCapsuleShape>(shape.radius, length.y);
    if (length.z > 0) return std::make_unique<btCapsuleShapeZ>(shape.radius, length.z);
    return std::make_unique<btSphereShape>(shape.radius);
}

}  // namespace

btTransform ToBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // This constructor takes w first, while Bullet's takes it last.
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

btTransform PlacementOf(const ConvexShape& shape) {
    return ToBullet(Pose{shape.center, glm::quat_cast(shape.axes)});
}

std::unique_ptr<btCollisionShape> MakeSolid(const ConvexShape& shape) {
    if (shape.core == ConvexShape::Core::Segment) return MakeRoundSolid(shape);
    if (shape.core == ConvexShape::Core::Box) return std::make_unique<btBoxShape>(ToBullet(shape.extents));
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(Physics::ContactOffset);  // A hull's margin lies outside it, so the default would make it float.
    // The `false` puts off the bounding box until all corners are in.
    for (const Vec3& corner : shape.hull->corners) hull->addPoint(ToBullet(corner), false);
    hull->recalcLocalAabb();
    return hull;
}

Solver::Solver(const Physics& physics) : _physics(physics), _configuration(SmallPools()) {
    _scene.setGravity({0, 0, 0});
    _scene.getPairCache()->setOverlapFilterCallback(this);
}

bool Solver::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) return false;
    // Bullet may pass a pair in either order and only the first one's layer is looked up, so the
    // layer sets must be symmetric.
    return _physics.LayersTouching(first.getUserIndex()).Contains(second.getUserIndex());
}

}  // namespace Engine
