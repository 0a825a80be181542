#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/maths/vector.h"

namespace Engine {

/// A rotation; the default one is the identity. `a * b` turns by b first, `q * v` turns a vector.
using Quat = glm::quat;
using Mat4 = glm::mat4;

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// The shortest arc that turns one direction into the other.
Quat FromTo(Vec3 from, Vec3 to);
/// The rotation that looks along `forward` with its top as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

float Angle(Quat a, Quat b);
/// Both blends take the short way round and clamp `t`.
Quat Nlerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// A place, a turn and a size. Scales multiply axis by axis, so a hierarchy never shears.
struct Pose {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    Vec3 TransformPoint(Vec3 local) const { return position + rotation * (scale * local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// The pose of `child`, given in this one's space.
    Pose operator*(const Pose& child) const {
        return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
    }
    /// What `world` is in this pose's space.
    Pose ToLocal(const Pose& world) const;
    Mat4 Matrix() const;
};

}  // namespace Engine
