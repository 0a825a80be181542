#pragma once

#include <array>
#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/maths/bounds.h"
#include "engine/maths/rotation.h"

namespace Engine {

/// The optics of a camera.
struct Lens {
    float fieldOfView = 60;  ///< Degrees, from the bottom of the picture to its top.
    float nearClip = 0.2F;   ///< Metres; much less makes far surfaces flicker.
    float farClip = 2000;    ///< Metres.
};

/// The volume that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Whether a sphere (centre, then radius) may reach into the volume.
    bool Touches(Vec4 sphere) const {
        for (const Vec4& p : _planes) {
            if (p.x * sphere.x + p.y * sphere.y + p.z * sphere.z + p.w < -sphere.w) return false;
        }
        return true;
    }
    /// Whether a sphere that moves in a straight line to `end` may pass through the volume.
    bool TouchesPath(Vec4 sphere, Vec3 end) const {
        for (const Vec4& p : _planes) {
            const float start = p.x * sphere.x + p.y * sphere.y + p.z * sphere.z + p.w;
            if (std::max(start, Dot(Vec3(p), end) + p.w) < -sphere.w) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes;
};

/// A camera's place and projection for one picture.
struct View {
    View(Vec3 position, Quat rotation, const Lens& lens, Vec2 size);

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }
    bool Shows(int layer) const { return (cullingMask >> layer & 1U) != 0; }

    /// The ray through a pixel, counted from the top left.
    Ray RayThrough(Vec2 pixel) const;
    /// The pixel of a point and, as z, how far in front of the camera it is.
    Vec3 ToScreen(Vec3 point) const;

    Vec3 position;
    Quat rotation;
    Vec2 size;          ///< Pixels.
    float focalLength;  ///< The pixels that a metre covers at a distance of one metre.
    Mat4 viewProjection;
    uint32_t cullingMask = ~0U;
};

}  // namespace Engine
