/*
 * Builds the camera's matrix from its pose and lens, and converts between pixels and world space.
 * `RayThrough` and `ToScreen` share the focal length in pixels and both flip y, as pixels count
 * downwards.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // Even sides add a row to the w row and odd ones subtract it: sides 0 and 1 bound x, 2 and
        // 3 y, 4 and 5 depth.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        _planes[side] = plane / Length(Vec3(plane));
    }
}

View::View(Vec3 position, Quat rotation, const Lens& lens, Vec2 size)
    : position(position),
      rotation(rotation),
      size(size),
      focalLength(size.y / 2 / std::tan(Radians(lens.fieldOfView) / 2)),
      viewProjection(glm::perspectiveLH_NO(Radians(lens.fieldOfView), size.x / size.y, lens.nearClip, lens.farClip) *
                     glm::translate(glm::mat4_cast(Inverse(rotation)), -position)) {}

Ray View::RayThrough(Vec2 pixel) const {
    return {position, rotation * Normalized(Vec3(pixel.x - size.x / 2, size.y / 2 - pixel.y, focalLength))};
}

Vec3 View::ToScreen(Vec3 point) const {
    const Vec3 local = Inverse(rotation) * (point - position);
    // Avoids dividing by zero; a negative depth in z means the point is behind the camera.
    if (local.z == 0) return {size / 2.0F, 0};
    return {Vec2(local.x, -local.y) * (focalLength / local.z) + size / 2.0F, local.z};
}

}  // namespace Engine
