#include "engine/physics/dynamics/obstacle.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Metres in one step. A longer move is a jump to another place, which must not fling what lay on the solid.
constexpr float LongestGlide = 2;

}  // namespace

Obstacle::Obstacle(Solver& solver, Collider& collider)
    : _solver(solver),
      _collider(&collider),
      _serial(collider.Serial()),
      _revision(collider.ShapeRevision()),
      _shape(collider.GetShape()),
      _solid(MakeSolid(_shape)),
      _body(0, nullptr, _solid.get()) {
    _body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    _body.setWorldTransform(PlacementOf(_shape));
    _body.setInterpolationWorldTransform(_body.getWorldTransform());
    // Bullet multiplies the values of both sides, so this leaves them to the simulated one.
    _body.setFriction(1);
    _body.setRestitution(1);
    _body.setUserIndex(collider.Object().Layer());
    _body.setUserPointer(static_cast<Participant*>(this));
    _solver.Scene().addRigidBody(&_body);
}

Obstacle::~Obstacle() {
    _solver.Scene().removeRigidBody(&_body);
}

bool Obstacle::Mirrors(const Collider& collider) const {
    if (collider.Serial() != _serial || collider.ShapeRevision() != _revision) return false;
    const ConvexShape& shape = collider.GetShape();
    return shape.extents == _shape.extents && shape.radius == _shape.radius;
}

bool Obstacle::IsDisplaced() const {
    return _collider && (_collider->GetShape().center != _shape.center || _collider->GetShape().axes != _shape.axes);
}

void Obstacle::Follow() {
    if (!IsDisplaced()) {
        _body.forceActivationState(ISLAND_SLEEPING);
        _body.setLinearVelocity({0, 0, 0});
        _body.setAngularVelocity({0, 0, 0});
        return;
    }
    const bool jumped = Distance(_collider->GetShape().center, _shape.center) > LongestGlide;
    _shape = _collider->GetShape();
    _body.forceActivationState(DISABLE_DEACTIVATION);
    _body.setWorldTransform(PlacementOf(_shape));
    if (jumped) _body.setInterpolationWorldTransform(_body.getWorldTransform());
}

}  // namespace Engine
