/*
 * Carries one rigid body's state between its scene object and Bullet. Push hands over velocities
 * and settings before a step, Pull reads the result back, and Show places the object between or
 * beyond the step's poses. `_pose` is the simulated truth, `_previousPose` is where a blend
 * starts, and `_shown` is what the object read after the last write, which lets NoticeMove tell
 * foreign moves from its own. Bullet's transform is the object's pose times `_frame`, which
 * BuildShape works out.
 */
#include "engine/physics/dynamics/simulated_body.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float RestingSpeed = 0.1F;  // Metres a second.
constexpr float RestingSpin = 0.3F;   // Radians a second.
constexpr float FastestSpin = 30;     // Radians a second; faster, joints come apart.
constexpr float LeastInertiaShare = 0.5F;

}  // namespace

SimulatedBody::SimulatedBody(Solver& solver, Rigidbody& owner)
    : _solver(solver), _owner(owner), _pose(owner.Object().WorldPose()), _previousPose(_pose), _shown(_pose) {
    _body.setUserPointer(static_cast<Participant*>(this));
    _body.setUserIndex(owner.Object().Layer());
    _body.setSleepingThresholds(RestingSpeed, RestingSpin);
    // `_frame` is still the identity here, so the object's pose serves as the body's.
    // `_builtScale` starts out infinite, so IsShapeCurrent fails until BuildShape has run.
    _body.setWorldTransform(ToBullet(_pose));
    _solver.Scene().addRigidBody(&_body);
}

SimulatedBody::~SimulatedBody() {
    _solver.Scene().removeRigidBody(&_body);
}

Bounds SimulatedBody::GetBounds() const {
    btVector3 min;
    btVector3 max;
    _body.getAabb(min, max);
    return {FromBullet(min), FromBullet(max)};
}

Bounds SimulatedBody::Reach(float deltaTime) const {
    constexpr float Slack = 0.5F;  // Metres, for spin and for pushes within the step.
    // At 10 m/s and a step of 0.02 s the box grows by 0.5 + 0.2 = 0.7 m.
    return GetBounds().Grown(Slack + _body.getLinearVelocity().length() * deltaTime);
}

void SimulatedBody::NoticeMove() {
    const Pose& now = _owner.Object().WorldPose();
    if (now.position == _shown.position && now.rotation == _shown.rotation && now.scale == _shown.scale) return;
    // Takes only the part that was changed. An interpolated object shows a blended pose, and
    // copying the untouched part too would set the simulation back to what was on display.
    if (now.position != _shown.position) _pose.position = now.position;
    if (now.rotation != _shown.rotation) _pose.rotation = now.rotation;
    // Both poses start at the new place, so interpolation does not sweep the object across the
    // distance it jumped.
    _previousPose = _pose;
    _shown = now;
    _body.setCenterOfMassTransform(ToBullet(_pose) * _frame);
    _owner.WakeUp();
    if (now.scale != _builtScale) _owner._reconfigured = true;
}

void SimulatedBody::Push(Vec3 gravity, float deltaTime) {
    if (std::exchange(_owner._reconfigured, false)) {
        // The shape comes before the settings, which derive the inertia from it and the sweep from
        // `_thickness`.
        if (!IsShapeCurrent()) BuildShape();
        ApplySettings();
    }
    _entryVelocity = _owner._velocity;
    if (!_owner._awake) return;
    if (!_body.isActive()) _body.activate();

    const Rigidbody::Settings& settings = _owner._settings;
    // Bullet gives a body the world's gravity, zero in Solver, whenever it is added, and
    // BuildShape adds it again. So each awake step sets it anew.
    _body.setGravity(ToBullet(settings.useGravity ? gravity : Vec3(0)));
    // The inverse inertia turns the gathered impulse into a change of spin. The exchange empties
    // it, so that it acts once; while the body sleeps, it is kept.
    const Vec3 spin = _owner._angularVelocity + FromBullet(_body.getInvInertiaTensorWorld() *
                                                           ToBullet(std::exchange(_owner._angularImpulse, Vec3(0))));
    // Dividing keeps the direction however strong the drag: with drag 5 and a step of 0.02 s, 10
    // m/s becomes 10 / 1.1, about 9.1 m/s.
    _body.setLinearVelocity(ToBullet(_owner._velocity * settings.freedom.position / (1 + settings.drag * deltaTime)));
    _body.setAngularVelocity(
        ToBullet(ClampLength(spin, FastestSpin) * settings.freedom.rotation / (1 + settings.angularDrag * deltaTime)));
}

void SimulatedBody::Pull() {
    const bool wasAwake = std::exchange(_owner._awake, _body.isActive());
    // The step in which a body falls asleep still has a result to take. One that slept throughout
    // keeps its pose, without rounding from another trip through `_frame`.
    if (wasAwake || _owner._awake) {
        _previousPose = std::exchange(_pose, FromBullet(_body.getWorldTransform() * _frame.inverse()));
    }
    // With equal poses, a blend gives the resting pose at any progress.
    if (!_owner._awake) _previousPose = _pose;
    _owner._velocity = FromBullet(_body.getLinearVelocity());
    _owner._angularVelocity = FromBullet(_body.getAngularVelocity());
    ShowExactly();
}

void SimulatedBody::Show(float progress, float deltaTime) {
    switch (_owner._settings.interpolation) {
        case Interpolation::None: return ShowExactly();
        case Interpolation::Interpolate:
            // Shows the past: progress 0 is the pose before the last step, and 1 the pose after
            // it.
            return ShowAt({Lerp(_previousPose.position, _pose.position, progress),
                           Nlerp(_previousPose.rotation, _pose.rotation, progress)});
        case Interpolation::Extrapolate: {
            // Runs ahead of the last step instead: at 4 m/s, halfway through a step of 0.02 s, the
            // object is shown 0.04 m further on.
            const Vec3 turn = _owner._angularVelocity * (progress * deltaTime);
            return ShowAt({_pose.position + _owner._velocity * (progress * deltaTime),
                           AngleAxis(Degrees(Length(turn)), turn) * _pose.rotation});
        }
    }
}

void SimulatedBody::ShowAt(const Pose& pose) {
    SceneObject& object = _owner.Object();
    const Pose& now = object.WorldPose();
    // A sleeping body is left alone, unless an ancestor has dragged it along.
    if (!_owner._awake && now.position == _shown.position && now.rotation == _shown.rotation) return;
    object.SetPositionAndRotation(pose.position, pose.rotation);
    // Read back instead of copied from `pose`, as the object may return slightly rounded values,
    // and NoticeMove compares exactly.
    _shown = object.WorldPose();
}

Collider* SimulatedBody::ColliderOf(int part) const {
    // A lone shape has no parts for Bullet to number, so its index is ignored. In a compound, a
    // negative index becomes a huge `size_t` and yields null.
    const size_t index = _compound ? part : 0;
    return index < _parts.size() ? _parts[index].collider.Get() : nullptr;
}

bool SimulatedBody::IsShapeCurrent() const {
    size_t count = 0;
    for (const Collider* collider : _owner.Colliders()) {
        if (collider->IsTrigger()) continue;
        if (ColliderOf(static_cast<int>(count)) != collider || count >= _parts.size()) return false;
        if (_parts[count++].revision != collider->ShapeRevision()) return false;
    }
    // Catches colliders lost from the end: if A and B were built and only A is left, the loop
    // passes, but 1 is not 2.
    return count == _parts.size() && _builtScale == _owner.Object().WorldPose().scale;
}

void SimulatedBody::BuildShape() {
    // Bullet keeps pairs and contacts made for the old shape. Taking the body out drops them,
    // before the solids they refer to are freed.
    _solver.Scene().removeRigidBody(&_body);
    _compound.reset();
    _parts.clear();
    _thickness = Infinity;
    for (Collider* collider : _owner.Colliders()) {
        if (collider->IsTrigger()) continue;
        const ConvexShape& shape = collider->GetShape();
        _parts.push_back({collider, collider->ShapeRevision(), MakeSolid(shape)});
        // A capsule with extents (0, 0.5, 0) and radius 0.25 gives 0 + 0.25. The thinnest part
        // decides for the whole body.
        _thickness = std::min(_thickness, std::min({shape.extents.x, shape.extents.y, shape.extents.z}) + shape.radius);
    }

    const Pose& object = _owner.Object().WorldPose();
    btTransform placement = ToBullet(Pose{_owner.CenterOfMass(), object.rotation});
    btCollisionShape* shape = &_speck;
    if (_parts.size() == 1) {
        // Bullet sweeps only bodies that are a single convex shape.
        placement = PlacementOf(_parts[0].collider->GetShape());
        shape = _parts[0].solid.get();
    } else if (!_parts.empty()) {
        _compound = std::make_unique<btCompoundShape>(false);
        for (const Part& part : _parts) {
            // Children are added in the order of `_parts`, so the child index in a contact is the
            // index that ColliderOf expects.
            _compound->addChildShape(placement.inverseTimes(PlacementOf(part.collider->GetShape())), part.solid.get());
        }
        shape = _compound.get();
    }
    _frame = ToBullet(object).inverseTimes(placement);
    _builtScale = object.scale;
    // Tells SimulatedJoint::Connect that the frames in its constraint are out of date.
    ++_revision;
    _body.setCollisionShape(shape);
    _body.setCollisionFlags(_parts.empty() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    _body.setCenterOfMassTransform(ToBullet(_pose) * _frame);
    // The first solid's layer counts for the whole body. It is set before the body is added,
    // because the solver's filter reads it for new pairs.
    _body.setUserIndex((_parts.empty() ? _owner.Object() : _parts[0].collider->Object()).Layer());
    _solver.Scene().addRigidBody(&_body);
}

void SimulatedBody::ApplySettings() {
    const Rigidbody::Settings& settings = _owner._settings;
    btVector3 inertia = btVector3(1, 1, 1) * _owner.Mass();
    if (!_parts.empty()) _body.getCollisionShape()->calculateLocalInertia(_owner.Mass(), inertia);
    // A thin limb spins about its length so easily that the joints' corrections would keep it twitching.
    inertia.setMax(btVector3(1, 1, 1) * inertia[inertia.maxAxis()] * LeastInertiaShare);
    _body.setMassProps(_owner.Mass(), inertia);
    // Push reads the world-space tensor right after this, so it cannot wait for the step to renew
    // it.
    _body.updateInertiaTensor();
    _body.setLinearFactor(ToBullet(settings.freedom.position));
    _body.setAngularFactor(ToBullet(settings.freedom.rotation));
    _body.setFriction(settings.friction);
    _body.setRestitution(settings.bounciness);
    // Without solids `_thickness` is still infinite and must not reach Bullet; a threshold of 0
    // turns sweeping off.
    const bool swept = settings.collisionDetection != CollisionDetection::Discrete && !_parts.empty();
    _body.setCcdMotionThreshold(swept ? _thickness : 0);
    _body.setCcdSweptSphereRadius(swept ? _thickness * 0.8F : 0);
}

}  // namespace Engine
