#pragma once

#include <optional>

#include "engine/physics/geometry/shape.h"

namespace Engine {

/// Where something that travels in a straight line first touches a surface.
struct SurfaceHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Moves `probe`, which may be a mere point, along the unit vector `direction`.
/// A shape that it overlaps at the start is never hit.
std::optional<SurfaceHit> Sweep(const Capsule& probe, Vec3 direction, float maxDistance, const ConvexShape& shape);

}  // namespace Engine
