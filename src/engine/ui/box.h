#pragma once

#include <glm/common.hpp>

#include "engine/maths/vector.h"

namespace Engine {

/// A rectangle along the axes; +y is up.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5F, center + size * 0.5F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    /// The point at that fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Whether the two share some area, not just an edge.
    bool Meets(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    /// Moves each side inward by its margin: left, top, right, bottom.
    Box Inset(Vec4 margins) const { return {min + Vec2(margins.x, margins.w), max - Vec2(margins.z, margins.y)}; }
    Box Clipped(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Maps the points of one plane to another: scale, turn and shift.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    /// The smallest box around the mapped one.
    Box operator*(const Box& box) const {
        const Vec2 size = box.Size();
        return Box::Around(*this * box.Center(), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The mean factor by which lengths grow.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }
    /// The point that maps to `point`; the origin if the plane is squashed flat.
    Vec2 Unmap(Vec2 point) const {
        const float determinant = Determinant();
        const Vec2 p = point - origin;
        if (determinant == 0) return Vec2(0);
        return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / determinant;
    }
};

}  // namespace Engine
