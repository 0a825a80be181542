/*
 * Maps a share of time to a share of progress. Both ends are settled before a curve is chosen, so
 * the formulas only serve times strictly between 0 and 1. The "out" curves are mostly "in" curves
 * run backwards on the remaining time.
 */
#include "engine/animation/ease.h"

#include "engine/maths/vector.h"

namespace Engine {
namespace {

// Dips below 0 before it rises: at 0.5 it is about -0.088, so `OutBack` is about 1.088 there.
float PullBack(float t) {
    constexpr float TenPercentOvershoot = 1.70158F;
    return t * t * (t + TenPercentOvershoot * (t - 1));
}

/// A dropped ball that keeps half of its speed at each of three bounces.
float Bounce(float t) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25, which add up to 2.75.
    float time = t * 2.75F;  // In units of the first fall.
    float halfFlight = 1;
    while (time > halfFlight && halfFlight > 0.125F) {
        // Measures time from the top of the next bounce. For `t` 0.5, 1.375 becomes -0.125 with a
        // half flight of 0.5, giving about 0.766.
        time -= halfFlight * 1.5F;
        halfFlight *= 0.5F;
    }
    return 1 - halfFlight * halfFlight + time * time;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad:
        case Ease::InFlash: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return 0.5F - 0.5F * std::cos(Pi * t);
        case Ease::InBack: return PullBack(t);
        case Ease::OutBack: return 1 - PullBack(rest);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-9 * t) * std::cos(6.5F * Pi * t);
    }
    return t;
}

}  // namespace Engine
