#include "engine/render/shapes/sight_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/solid_shapes.h"

namespace Engine {
namespace {

/// The part [enter, leave] of a line from `from` by `along` within the box from -1 to 1; empty where enter > leave.
Vec2 WithinUnitBox(Vec3 from, Vec3 along) {
    Vec2 span{0, 1};
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > 1) return {1, 0};
            continue;
        }
        const float near = (-1 - from[axis]) / along[axis];
        const float far = (1 - from[axis]) / along[axis];
        span = {std::max(span.x, std::min(near, far)), std::min(span.y, std::max(near, far))};
    }
    return span;
}

/// Whether the part [enter, leave] of a line comes within 1 of the origin.
template <class Vector>
bool CrossesUnitBall(Vector from, Vector along, Vec2 span) {
    const float t = std::clamp(-glm::dot(from, along) / std::max(glm::dot(along, along), 1e-12F), span.x, span.y);
    const Vector nearest = from + along * t;
    return glm::dot(nearest, nearest) < 1;
}

}  // namespace

bool Crosses(const Bounds& bounds, Vec3 from, Vec3 to) {
    const Vec3 half = glm::max(bounds.Extents(), Vec3(1e-4F));
    const Vec2 span = WithinUnitBox((from - bounds.Center()) / half, (to - from) / half);
    return span.x <= span.y;
}

bool Hides(const PlacedSolid& solid, Vec3 from, Vec3 to, float margin) {
    const Vec3 scale = 1.0F / glm::max(solid.halfSize + margin, Vec3(1e-4F));
    const Vec3 start = solid.Local(from) * scale;
    const Vec3 along = Inverse(solid.rotation) * (to - from) * scale;
    const Vec2 span = WithinUnitBox(start, along);
    if (span.x > span.y) return false;
    switch (solid.primitive) {
        case Primitive::Box: return true;
        case Primitive::Sphere: return CrossesUnitBall(start, along, span);
        // Within the box the line is between the ends, so only its nearness to the axis is left to test.
        case Primitive::Cylinder: return CrossesUnitBall(Vec2(start.x, start.z), Vec2(along.x, along.z), span);
        default: break;
    }
    // Only the stretch within its box, grown by the margin, can come within the margin of it.
    return ReachesAlong(solid, Lerp(from, to, span.x), Lerp(from, to, span.y), margin);
}

bool Hides(const Shape& shape, Vec3 from, Vec3 to, float margin) {
    return Hides(shape.Placed(), from, to, margin);
}

}  // namespace Engine
