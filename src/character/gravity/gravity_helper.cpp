/*
 * Finds which way is up at a point, mostly as the unit vector to it from the nearest point of a
 * simple core: a box, a centre, a line or a disc. The half pipe also limits the angle to a quarter
 * turn. The functions for gravity fields use the field's scaled measures, while the last two take
 * a collider and choose by its kind. Nothing is stored between calls.
 */
#include "character/gravity/gravity_helper.h"

#include "character/geometry/bounds_helper.h"

namespace MOSSGATE::StrideKit::GravityHelper {

using namespace BoundsHelper;

Vec3 GetUpDirectionFromBox(const GravityField& field, Vec3 point) {
    return Normalized(point - NearestPointOnBox(field.center(), field.size(), field.Object().Rotation(), point));
}

Vec3 GetUpDirectionFromSphere(const GravityField& field, Vec3 point) {
    return Normalized(point - field.center());
}

Vec3 GetUpDirectionFromCapsule(const GravityField& field, Vec3 point) {
    // The line ends one radius short of each tip, at the centres of the round caps: height 2 and
    // radius 0.5 put them 0.5 from the centre.
    const Vec3 toTop = field.Object().Up() * (field.height() / 2 - field.radius());
    return Normalized(point - NearestPointOnFiniteLine(field.center() + toTop, field.center() - toTop, point));
}

Vec3 GetUpDirectionFromCylinder(const GravityField& field, Vec3 point) {
    const Vec3 up = field.Object().Up();
    const float height = Dot(point - field.center(), up);
    // Level with the wall, up points straight out from the axis. Beyond an end it is measured from
    // the cap, so it swings round the rim: at height 2, a point 1.5 along the axis uses the cap at
    // 1.
    if (std::abs(height) < field.height() / 2) return Normalized(ProjectOnPlane(point - field.center(), up));
    const Vec3 cap = field.center() + up * (Sign(height) * field.height() / 2);
    return Normalized(point - NearestPointOnDisc(cap, up, field.radius(), point));
}

Vec3 GetUpDirectionFromHalfPipe(const GravityField& field, Vec3 point, bool inwards) {
    const SceneObject& pipe = field.Object();
    // Shifting the point back has the same effect as moving the axis one radius forward and one
    // radius up.
    if (inwards) point -= (pipe.Forward() + pipe.Up()) * field.halfPipeRadius();
    const Vec3 toEnd = pipe.Right() * (field.halfPipeHeight() / 2);
    const Vec3 outwards =
        Normalized(point - NearestPointOnFiniteLine(field.center() + toEnd, field.center() - toEnd, point));
    const float angle = SignedAngle(pipe.Up(), inwards ? -outwards : outwards, pipe.Right());
    // The clamp keeps up within the quarter turn that starts at the pipe's own up: 120 degrees
    // becomes 90, and -20 becomes 0.
    return AngleAxis(std::clamp(angle, 0.0F, 90.0F), pipe.Right()) * pipe.Up();
}

Vec3 GetUpDirectionFromDisc(const GravityField& field, Vec3 point) {
    // The core disc is smaller by half the height, which rounds the rim: radius 3 and height 2
    // leave a disc of radius 2.
    return Normalized(
        point - NearestPointOnDisc(field.center(), field.Object().Up(), field.radius() - field.height() / 2, point));
}

Vec3 GetUpDirection(const Collider* collider, Vec3 point) {
    switch (collider ? collider->Kind() : ColliderKind::Mesh) {
        // Unlike a box field, a box collider gives its own up everywhere, even beside or beneath
        // it.
        case ColliderKind::Box: return collider->Object().Up();
        case ColliderKind::Sphere: return Normalized(point - collider->Object().Position());
        case ColliderKind::Capsule: return Normalized(point - GetClosestPointFromCapsule(*collider, point));
        case ColliderKind::Mesh: break;
    }
    return Axis::Up;
}

bool IsPointInsideField(const Collider* collider, Vec3 point) {
    switch (collider ? collider->Kind() : ColliderKind::Mesh) {
        case ColliderKind::Box: return IsPointBelowTop(*collider, point);
        case ColliderKind::Sphere: return IsPointInExtentsRadius(*collider, point);
        case ColliderKind::Capsule: return IsPointInsideCapsule(*collider, point);
        case ColliderKind::Mesh: break;
    }
    return false;
}

}  // namespace MOSSGATE::StrideKit::GravityHelper
