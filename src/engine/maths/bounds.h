#pragma once

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/maths/vector.h"

namespace Engine {

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5F, center + size * 0.5F}; }

    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5F; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Contains(const Bounds& other) const { return Contains(other.min) && Contains(other.max); }
    bool Intersects(const Bounds& other) const {
        // All six at once, without a branch for each: searches test many boxes, of which a good share pass.
        const glm::bvec3 below = glm::lessThanEqual(min, other.max);
        const glm::bvec3 above = glm::greaterThanEqual(max, other.min);
        return (int{below.x} & int{above.x} & int{below.y} & int{above.y} & int{below.z} & int{above.z}) != 0;
    }
    Bounds Merged(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
};

/// A half-line; `direction` has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
