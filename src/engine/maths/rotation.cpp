/*
 * Builds, blends and takes apart unit quaternions, and converts places between a pose's space and
 * the space around it. Degenerate directions and axes fall back to a defined rotation instead of
 * producing NaN. Inverses are plain conjugates, so the rotations passed in must have unit length;
 * the blends normalise their results to keep it so.
 */
#include "engine/maths/rotation.h"

namespace Engine {
namespace {

// Crosses with whichever axis is clearly not parallel to `unit`, since a nearly parallel one would
// leave almost no length to normalise.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(unit, std::abs(unit.x) < 0.9F ? Axis::Right : Axis::Up));
}

/// An axis scaled to nothing has no inverse; it maps to 0 instead of infinity.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return IsZero(unit) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Axis::Up) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

// Pitch comes out between -90 and 90 before wrapping, so other angles may return than went into
// `Euler`: (120, 0, 0) gives (60, 180, 180), the same rotation.
Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * Axis::Forward;
    const Vec3 right = rotation * Axis::Right;
    const float level = Length(Horizontal(forward));
    Vec3 angles(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4F) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(right.y, (rotation * Axis::Up).y);
    } else {
        // Looking straight up or down, yaw and roll are one and the same turn.
        angles.y = std::atan2(-right.z, right.x);
    }
    return {Repeat(Degrees(angles.x), 360), Repeat(Degrees(angles.y), 360), Repeat(Degrees(angles.z), 360)};
}

Quat FromTo(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == to || IsZero(from) || IsZero(to)) return {};
    const float cosine = Dot(from, to);
    // For opposite directions the cosine part and the cross product both vanish, so a half turn
    // about some perpendicular axis stands in.
    if (cosine < -0.999999F) return AngleAxis(180, AnyPerpendicular(from));
    // Normalising (1 + cosine, cross) yields the half-angle quaternion without any trigonometry.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (IsZero(forward)) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // With `up` along `forward` there is no sideways direction to derive, so the shortest arc
    // decides the roll.
    if (IsZero(right)) return FromTo(Axis::Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // q and -q are the same rotation; the absolute w keeps the result within 0 to 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Nlerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flipping `to` when the dot product is negative takes the short way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when `maxDegrees` is negative. With 90 degrees to
    // go and 30 allowed, t is 1/3.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

// Undoes `TransformPoint` in reverse order: position, rotation, then scale.
Vec3 Pose::InverseTransformPoint(Vec3 world) const {
    return DivideByScale(Inverse(rotation) * (world - position), scale);
}

Pose Pose::ToLocal(const Pose& world) const {
    return {InverseTransformPoint(world.position), glm::normalize(Inverse(rotation) * world.rotation),
            DivideByScale(world.scale, scale)};
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
