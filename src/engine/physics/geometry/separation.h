#pragma once

#include <optional>

#include "engine/physics/geometry/shape.h"

namespace Engine {

/// How far something is from a shape.
struct Separation {
    float gap = 0;   ///< Between the surfaces; zero or less when they overlap.
    Vec3 point{0};   ///< The nearest point on the shape's surface.
    Vec3 normal{0};  ///< Out of the shape at `point`; zero when the overlap is so deep that the cores meet.
};

/// The shortest push that parts two shapes.
struct Penetration {
    Vec3 direction{0};
    float depth = 0;
};

Separation Separate(const Capsule& probe, const ConvexShape& shape);
Separation Separate(const ConvexShape& probe, const ConvexShape& shape);

/// What moves `probe` out of `shape`; nothing when they do not overlap.
std::optional<Penetration> Penetrate(const ConvexShape& probe, const ConvexShape& shape);

/// The point of the solid nearest to `point`, which is `point` itself when it lies inside.
Vec3 ClosestPointOf(const ConvexShape& shape, Vec3 point);

}  // namespace Engine
