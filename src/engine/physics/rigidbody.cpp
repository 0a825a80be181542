/*
 * Holds a body's settings and velocities between simulation steps and turns forces into changes of
 * them. AsImpulse first brings each force mode to an impulse; linear ones then change the velocity
 * at once, while turning ones, except in the modes that ignore mass, are summed until the step.
 * Setting a velocity the body already has, or adding nothing, leaves a sleeping body asleep.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/fields.h"
#include "engine/physics/dynamics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Configure hands out the mass unchecked; Mass() raises anything lower to this, so dividing by it
// stays finite.
constexpr float LightestMass = 1e-4F;

}  // namespace

void Rigidbody::Describe(Fields& fields) {
    fields("isKinematic", _isKinematic);
    fields("useGravity", _settings.useGravity);
    fields("mass", _settings.mass);
    fields.Check("mass", _settings.mass > 0, "must be above 0");
    fields("drag", _settings.drag);
    fields("angularDrag", _settings.angularDrag);
    fields("friction", _settings.friction);
    fields("bounciness", _settings.bounciness);
    fields("interpolation", _settings.interpolation);
    fields("collisionDetection", _settings.collisionDetection);
    fields("positionFreedom", _settings.freedom.position);
    fields("rotationFreedom", _settings.freedom.rotation);
    fields.Operation("SetKinematic", this, &Rigidbody::SetKinematic);
}

Rigidbody::Settings& Rigidbody::Configure() {
    // Both flags go up before the caller writes, so a reference kept for later would change the
    // settings without raising them again.
    _reconfigured = true;
    WakeUp();
    return _settings;
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    // The waiting spin goes too, or it could act once the body is simulated again.
    _velocity = _angularVelocity = _angularImpulse = Vec3(0);
    if (_physics) Simulate(!isKinematic);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (_isKinematic || velocity == _velocity) return;
    _velocity = velocity;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (_isKinematic || velocity == _angularVelocity) return;
    _angularVelocity = velocity;
    WakeUp();
}

// Averages the centres of the solid colliders, each weighted by the box around its shape: volume 1
// at x 0 and volume 2 at x 3 give 6 / 3 = 2. With none, the object's position stands in.
Vec3 Rigidbody::CenterOfMass() const {
    Vec3 moment(0);
    float total = 0;
    for (const Collider* collider : _colliders) {
        if (collider->IsTrigger()) continue;
        const ConvexShape& shape = collider->GetShape();
        const Vec3 size = shape.extents + shape.radius;
        const float volume = size.x * size.y * size.z;
        moment += shape.center * volume;
        total += volume;
    }
    return total > 0 ? moment / total : Object().Position();
}

float Rigidbody::Mass() const {
    return std::max(_settings.mass, LightestMass);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    SetVelocity(_velocity + AsImpulse(force, mode) / Mass());
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // Mass cancels out in these modes, so the spin can change now; the others need the inertia.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        SetAngularVelocity(_angularVelocity + AsImpulse(torque, mode) / Mass());
    } else {
        AddAngularImpulse(AsImpulse(torque, mode));
    }
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    AddForce(force, mode);
    // A push through the centre of mass has a zero cross product and adds no spin.
    AddAngularImpulse(Cross(position - CenterOfMass(), AsImpulse(force, mode)));
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardBias, ForceMode mode) {
    const Vec3 middle = CenterOfMass();
    std::optional<Vec3> nearest;
    for (const Collider* collider : _colliders) {
        if (collider->IsTrigger()) continue;
        const Vec3 point = collider->ClosestPoint(center);
        if (!nearest || Distance(point, center) < Distance(*nearest, center)) nearest = point;
    }
    // A blast right at the nearest point gives no direction from there, so the push goes through
    // the middle.
    const Vec3 struck = nearest && *nearest != center ? *nearest : middle;
    // Radius 10 and distance 4 leave 1 - 0.4 = 0.6 of the force; at the radius or beyond nothing
    // is left.
    const float share = radius > 0 ? 1 - Distance(nearest.value_or(middle), center) / radius : 1;
    if (share <= 0) return;
    const Vec3 away = Normalized(struck - center + Axis::Up * upwardBias);
    AddForceAtPosition((IsZero(away) ? Axis::Up : away) * force * share, struck, mode);
}

void Rigidbody::MovePosition(Vec3 position) {
    Object().SetPosition(position);
}

void Rigidbody::MoveRotation(Quat rotation) {
    Object().SetRotation(rotation);
}

void Rigidbody::OnEnable() {
    _physics = &Shared<Physics>();
    // Some colliders were enabled before this body.
    Object().ForEachInChildren<Collider>([](Collider& collider) { collider.FindBody(); });
    if (!_isKinematic) Simulate(true);
}

void Rigidbody::OnDisable() {
    if (!_isKinematic) Simulate(false);
    // Cleared only after Simulate, which needs it. The loop below counts on FindBody taking each
    // collider off the list.
    _physics = nullptr;
    while (!_colliders.empty()) _colliders.back()->FindBody();
}

void Rigidbody::OnParentChanged() {
    if (_physics) _physics->_dynamics->Reorder();
}

void Rigidbody::Simulate(bool simulated) {
    Configure();
    simulated ? _physics->_dynamics->Add(*this) : _physics->_dynamics->Remove(*this);
}

// The modes that ignore mass have it multiplied in because AddForce divides by it: at mass 2, a
// force of 10 gives 10 / 2 = 5 of speed as Impulse and 20 / 2 = 10 as VelocityChange.
Vec3 Rigidbody::AsImpulse(Vec3 force, ForceMode mode) const {
    const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return force * (lastsAStep ? Clock::FixedStep : 1) * (ignoresMass ? Mass() : 1);
}

void Rigidbody::AddAngularImpulse(Vec3 impulse) {
    if (_isKinematic || IsZero(impulse)) return;
    _angularImpulse += impulse;
    WakeUp();
}

}  // namespace Engine
