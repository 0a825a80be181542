/*
 * Answers where a point lies by measuring along the collider's up from the centre of its bounds.
 * Half heights come from the unrotated bounds, since the world ones change as a collider tilts.
 */
#include "character/geometry/bounds_helper.h"

namespace MOSSGATE::StrideKit::BoundsHelper {
namespace {

float HeightAboveCenter(const Collider& collider, Vec3 point) {
    return Dot(point - collider.GetBounds().Center(), collider.Object().Up());
}
float HalfHeight(const Collider& collider) {
    return GetLocalBounds(collider).Extents().y;
}

}  // namespace

// With a half height of 1, a point 1.2 up passes here and fails IsPointBelowTop; at exactly 1 both
// hold.
bool IsBelowPoint(const Collider& collider, Vec3 point) {
    return HeightAboveCenter(collider, point) >= HalfHeight(collider);
}

bool IsPointBelowTop(const Collider& collider, Vec3 point) {
    return HeightAboveCenter(collider, point) <= HalfHeight(collider);
}

bool IsAbovePoint(const Collider& collider, Vec3 point) {
    return HeightAboveCenter(collider, point) <= -HalfHeight(collider);
}

// A sphere test: height counts towards the distance as much as width.
bool IsPointInExtentsRadius(const Collider& collider, Vec3 point) {
    const Bounds bounds = collider.GetBounds();
    return Distance(bounds.Center(), point) <= bounds.Extents().x;
}

Vec3 GetClosestPointFromCapsule(const Collider& capsule, Vec3 point) {
    const Vec3 extents = GetLocalBounds(capsule).Extents();
    const Vec3 center = capsule.GetBounds().Center();
    // Half height less radius reaches the centre of an end sphere: a capsule 2 tall with radius
    // 0.5 gives 0.5.
    const Vec3 half = capsule.Object().Up() * (extents.y - extents.x);
    return NearestPointOnFiniteLine(center + half, center - half, point);
}

bool IsPointInsideCapsule(const Collider& capsule, Vec3 point) {
    return Distance(point, GetClosestPointFromCapsule(capsule, point)) <= GetLocalBounds(capsule).Extents().x;
}

Vec3 NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 direction = Normalized(end - start);
    return start + direction * std::clamp(Dot(point - start, direction), 0.0F, Distance(start, end));
}

// Clamps in the box's own frame, so a point inside comes back unchanged.
Vec3 NearestPointOnBox(Vec3 center, Vec3 size, Quat rotation, Vec3 point) {
    return center + rotation * glm::clamp(Inverse(rotation) * (point - center), -size / 2.0F, size / 2.0F);
}

// A negative radius counts as 0 and gives the centre.
Vec3 NearestPointOnDisc(Vec3 center, Vec3 normal, float radius, Vec3 point) {
    return center + ClampLength(ProjectOnPlane(point - center, normal), std::max(radius, 0.0F));
}

}  // namespace MOSSGATE::StrideKit::BoundsHelper
