/*
 * Implements the scalar and vector helpers for wrapping, angles, projection and motion over time.
 * The angle functions build on `Repeat`, and the scalar `SmoothDamp` runs the vector one along x.
 * Callers of `SmoothDamp` keep `velocity` from one step to the next.
 */
#include "engine/maths/vector.h"

namespace Engine {

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down makes negatives wrap upwards: -30 in 360 gives 330. A tiny negative can round
    // to `length` itself, which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float PingPong(float value, float length) {
    // With length 3, a value of 5 is on its way back: 3 - |5 - 3| = 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < 1e-15F) return 0;
    // Rounding can push the cosine just past 1, where `acos` gives NaN, hence the clamp.
    return Degrees(std::acos(std::clamp(Dot(a, b) / lengths, -1.0F, 1.0F)));
}

// Positive when the turn's cross product points along `axis`: `Forward` to `Right` about `Up` is
// +90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float sqrLength = SqrLength(onto);
    return sqrLength < std::numeric_limits<float>::min() ? Vec3(0) : onto * (Dot(v, onto) / sqrLength);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

// `normal` must have unit length here, unlike in `ProjectOnPlane`, which divides by the squared
// length.
Vec3 Reflect(Vec3 direction, Vec3 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

float MoveTowards(float value, float target, float maxDelta) {
    return std::abs(target - value) <= maxDelta ? target : value + Sign(target - value) * maxDelta;
}

Vec3 MoveTowards(Vec3 value, Vec3 target, float maxDelta) {
    const Vec3 gap = target - value;
    const float sqrGap = SqrLength(gap);
    // Squaring loses the sign, so a negative step is excluded first; otherwise -5 would jump
    // across a gap of 3.
    if (sqrGap == 0 || (maxDelta >= 0 && sqrGap <= maxDelta * maxDelta)) return target;
    return value + gap / std::sqrt(sqrGap) * maxDelta;
}

// Uses the closed-form solution of the spring rather than small integration steps, so a long frame
// stays stable.
Vec3 SmoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4F);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limits speed by shortening the pull: at 0 with target 10, `smoothTime` 1 and `maxSpeed` 2,
    // the spring aims at 2 for this step.
    const Vec3 offset = ClampLength(value - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    const Vec3 next = value - offset + (offset + drift) * decay;

    // Positive once `next` lies beyond the target as seen from `value`; it then stops there with
    // no velocity left.
    const bool overshot = Dot(target - value, next - target) > 0;
    if (overshot) velocity = Vec3(0);
    return overshot ? target : next;
}

float SmoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 state(velocity, 0, 0);
    const float next = SmoothDamp(Vec3(value, 0, 0), Vec3(target, 0, 0), state, smoothTime, deltaTime, maxSpeed).x;
    velocity = state.x;
    return next;
}

}  // namespace Engine
