#pragma once

#include "core/game.h"
#include "engine/physics/collider.h"

/// Where a point lies relative to a collider or a simple shape. Above and below follow the collider's own up.
namespace MOSSGATE::StrideKit::BoundsHelper {

/// The collider's bounds as they are when its object is not rotated.
inline Bounds GetLocalBounds(const Collider& collider) {
    return collider.GetUnrotatedBounds();
}

/// The collider lies below `point`, which is level with its top or higher.
bool IsBelowPoint(const Collider& collider, Vec3 point);
bool IsPointBelowTop(const Collider& collider, Vec3 point);
/// The collider lies above `point`, which is level with its bottom or lower.
bool IsAbovePoint(const Collider& collider, Vec3 point);
bool IsPointInExtentsRadius(const Collider& collider, Vec3 point);
/// The nearest point of the capsule's axis.
Vec3 GetClosestPointFromCapsule(const Collider& capsule, Vec3 point);
bool IsPointInsideCapsule(const Collider& capsule, Vec3 point);

Vec3 NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 point);
Vec3 NearestPointOnBox(Vec3 center, Vec3 size, Quat rotation, Vec3 point);
Vec3 NearestPointOnDisc(Vec3 center, Vec3 normal, float radius, Vec3 point);

}  // namespace MOSSGATE::StrideKit::BoundsHelper
