#pragma once

#include <cstdint>

#include "engine/maths/vector.h"

namespace Engine {

/// A seeded generator that gives the same numbers on every platform, which the standard distributions do not.
class Random {
public:
    explicit Random(uint64_t seed = 1) : _state(seed) {}

    uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Both bounds are included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    float Range(Vec2 minMax) { return Range(minMax.x, minMax.y); }
    /// The top is excluded; an empty range gives `min`.
    int Range(int min, int top);
    /// An index into a collection of `size` elements, which must not be empty.
    size_t Index(size_t size) { return static_cast<size_t>(Range(0, static_cast<int>(size))); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

}  // namespace Engine
