/*
 * Keeps a collider's solid in world space as a cache filled on demand, and ties the collider to
 * the physics index and to the nearest body on its object or above. A changed dimension goes
 * through `OnReshaped`, which voids the scaled shape, reconfigures the body and ends in `OnMoved`;
 * a mere move only voids the pose. Enabling enters the index before it looks for a body, and
 * disabling leaves both.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields("isTrigger", _isTrigger);
    fields("center", _center);
    fields.Operation("SetTrigger", this, &Collider::SetTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    if (!_physics) {
        _isTrigger = isTrigger;
        return;
    }
    // Bodies must be woken before the flag flips: `WakeAround` ignores triggers, so a floor that
    // turns into a trigger would otherwise leave sleepers hanging on it.
    _physics->_dynamics->WakeAround(*this);
    _physics->_index->SetTrigger(*this, isTrigger);
    OnReshaped();
}

Rigidbody* Collider::AttachedBody() const {
    if (_physics) return _body;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        auto* body = object->Find<Rigidbody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

const ConvexShape& Collider::GetShape() const {
    if (_placed) return _shape;
    const Pose& pose = Object().WorldPose();
    // `OnReshaped` sets `_shapeScale` to infinity, which equals no finite scale, so new dimensions
    // force a rebuild even at an unchanged scale.
    if (pose.scale != _shapeScale) {
        _shape = MakeShape(pose.scale);
        _shapeScale = pose.scale;
    }
    _shape.center = pose.TransformPoint(_center);
    _shape.axes = glm::mat3_cast(pose.rotation);
    _placed = _physics != nullptr;  // Only an enabled collider hears of moves.
    return _shape;
}

ConvexShape Collider::ShapeAt(Vec3 position, Quat rotation) const {
    ConvexShape shape = GetShape();
    // Relies on `GetShape` having just brought `_shapeScale` up to date. A center of (0, 1, 0) at
    // scale 2 lies 2 above `position` when unrotated.
    shape.center = position + rotation * (_shapeScale * _center);
    shape.axes = glm::mat3_cast(rotation);
    return shape;
}

Bounds Collider::GetUnrotatedBounds() const {
    return ShapeAt(Object().Position(), Quat()).GetBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return ClosestPointOf(GetShape(), point);
}

void Collider::OnEnable() {
    _physics = &Shared<Physics>();
    _physics->_index->Add(*this);
    FindBody();
}

void Collider::OnDisable() {
    _physics->_dynamics->WakeAround(*this);
    _physics->_index->Remove(*this);
    _physics = nullptr;
    _placed = false;
    // With `_physics` already null, the `OnMoved` that this may lead to cannot put the collider
    // back on the index's lists.
    JoinBody(nullptr);
}

void Collider::OnMoved() {
    _placed = false;
    if (_physics) _physics->_index->MarkChanged(*this);
}

void Collider::OnReshaped() {
    _shapeScale = Vec3(Infinity);
    ++_shapeRevision;
    if (_body) _body->Configure();
    OnMoved();
}

void Collider::FindBody() {
    if (!_physics) return;
    Rigidbody* found = nullptr;
    for (const SceneObject* object = &Object(); object && !found; object = object->Parent()) {
        auto* body = object->Find<Rigidbody>();
        if (body && body->_physics) found = body;
    }
    JoinBody(found);
}

void Collider::JoinBody(Rigidbody* body) {
    if (body == _body) return;
    if (_body) {
        std::erase(_body->_colliders, this);
        _body->Configure();
    }
    _body = body;
    if (_body) _body->_colliders.push_back(this);
    OnReshaped();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

ConvexShape BoxCollider::MakeShape(Vec3 scale) const {
    return {.core = ConvexShape::Core::Box, .extents = glm::abs(_size * scale) * 0.5F};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

ConvexShape SphereCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale * _radius);
    return {.core = ConvexShape::Core::Segment, .radius = std::max({scale.x, scale.y, scale.z})};
}

ConvexShape CapsuleShape(float radius, float height, CapsuleAxis axis, Vec3 scale) {
    const int along = static_cast<int>(axis);
    scale = glm::abs(scale);
    ConvexShape shape{.core = ConvexShape::Core::Segment};
    // At radius 0.5, height 2 and scale (1, 3, 2) along Y, the radius is 0.5 * 2 = 1 and the half
    // segment 2 * 3 / 2 - 1 = 2, so the ends are 6 apart. A height below the diameter leaves a
    // segment of length 0, which is a sphere.
    shape.radius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    shape.extents[along] = std::max(height * scale[along] / 2 - shape.radius, 0.0F);
    return shape;
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields("height", _height);
    fields("axis", _axis);
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("shape", _kind);
    fields("size", _size);
}

ConvexShape MeshCollider::MakeShape(Vec3 scale) const {
    // The shape only points at `_hull`, so its copies, too, see the next rebuild and must not
    // outlive the collider.
    _hull.AssignScaled(Hull::Unit(_kind), _size * scale);
    return {.core = ConvexShape::Core::Hull, .extents = glm::abs(_size * scale) * 0.5F, .hull = &_hull};
}

}  // namespace Engine
