/*
 * Turns one 64-bit counter into random numbers, directions and points. Everything draws through
 * `Next`, so the number and order of draws decide what a seed gives later.
 */
#include "engine/maths/random.h"

namespace Engine {

uint32_t Random::Next() {
    // SplitMix64: neighbouring seeds give unrelated runs.
    uint64_t bits = _state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float Random::Value() {
    return static_cast<float>(Next() >> 8) / 16777215.0F;
}

// Scales 32 random bits by the count and keeps the whole part: from 3 to 7, a draw of 2^31 gives 3
// + 2 = 5. An empty range draws nothing.
int Random::Range(int min, int top) {
    if (top <= min) return min;
    const auto count = static_cast<uint64_t>(static_cast<int64_t>(top) - min);
    return static_cast<int>(min + static_cast<int64_t>((Next() * count) >> 32));
}

// The square root spreads points evenly over the area instead of crowding the centre.
Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0F, 2 * Pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

}  // namespace Engine
