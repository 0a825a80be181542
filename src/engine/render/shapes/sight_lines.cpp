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

bool CrossesUnitSphere(Vec3 from, Vec3 along) {
    const float t = std::clamp(-Dot(from, along) / std::max(Dot(along, along), 1e-12F), 0.0F, 1.0F);
    return SqrLength(from + along * t) < 1;
}

}  // namespace

bool Crosses(const Bounds& bounds, Vec3 from, Vec3 to) {
    const Vec3 half = glm::max(bounds.Extents(), Vec3(1e-4F));
    const Vec2 span = WithinUnitBox((from - bounds.Center()) / half, (to - from) / half);
    return span.x <= span.y;
}

bool Hides(const Shape& shape, Vec3 from, Vec3 to, float margin) {
    const ShapeInstance instance = shape.Record().instance;
    const Quat rotation(instance.rotation.w, instance.rotation.x, instance.rotation.y, instance.rotation.z);
    const Vec3 scale = 1.0F / glm::max(instance.halfSize + margin, Vec3(1e-4F));
    const Vec3 start = Inverse(rotation) * (from - instance.position) * scale;
    const Vec3 along = Inverse(rotation) * (to - from) * scale;
    const Vec2 span = WithinUnitBox(start, along);
    if (span.x > span.y) return false;
    switch (shape.GetMesh()) {
        case Primitive::Box: return true;
        case Primitive::Sphere: return CrossesUnitSphere(start, along);
        default: break;
    }
    // Closer than the thinnest part of a shape that could hide a body.
    constexpr float Spacing = 0.2F;  // Metres.
    constexpr int MostSamples = 32;
    const float inside = (span.y - span.x) * Length(to - from);
    const int samples = std::clamp(static_cast<int>(std::ceil(inside / Spacing)), 1, MostSamples);
    for (int i = 0; i < samples; ++i) {
        if (Reaches(shape, Lerp(from, to, span.x + (span.y - span.x) * (i + 0.5F) / samples), margin)) return true;
    }
    return false;
}

}  // namespace Engine
