#include "tools/drive/sight/screen_share.h"

#include <algorithm>
#include <array>

namespace Drive {
namespace {

using Engine::Vec3;
using Engine::Vec4;

/// A triangle cut by up to five planes keeps at most eight corners.
constexpr size_t MostCorners = 8;

struct Polygon {
    std::array<Vec3, MostCorners> corners{};
    size_t count = 0;
};

/// Keeps the part of the polygon where `plane` (x, y, z of a point in the eye's axes, then w) is not negative.
Polygon Cut(const Polygon& polygon, Vec4 plane) {
    const auto side = [&](Vec3 point) { return Engine::Dot(Vec3(plane), point) + plane.w; };
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vec3 a = polygon.corners[i], b = polygon.corners[(i + 1) % polygon.count];
        const float sa = side(a), sb = side(b);
        if (sa >= 0 && kept.count < MostCorners) kept.corners[kept.count++] = a;
        if ((sa >= 0) != (sb >= 0) && kept.count < MostCorners)
            kept.corners[kept.count++] = a + (b - a) * (sa / (sa - sb));
    }
    return kept;
}

}  // namespace

float HeightShare(const Engine::View& view, float nearClip, std::span<const Vec3> corners) {
    const Engine::Quat inverse = Engine::Inverse(view.rotation);
    // In the eye's axes, x right, y up and z ahead: the near plane and the picture's four edges.
    const float across = view.size.x / 2 / view.focalLength, up = view.size.y / 2 / view.focalLength;
    const std::array<Vec4, 5> planes{
        {{0, 0, 1, -nearClip}, {-1, 0, across, 0}, {1, 0, across, 0}, {0, -1, up, 0}, {0, 1, up, 0}}};
    float top = view.size.y, bottom = 0;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        Polygon polygon;
        for (size_t k = 0; k < 3; ++k) polygon.corners[k] = inverse * (corners[i + k] - view.position);
        polygon.count = 3;
        for (const Vec4& plane : planes) polygon = Cut(polygon, plane);
        for (size_t k = 0; k < polygon.count; ++k) {
            const Vec3 point = polygon.corners[k];
            const float row = std::clamp(view.size.y / 2 - point.y * view.focalLength / point.z, 0.0F, view.size.y);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    return bottom > top ? (bottom - top) / view.size.y : 0;
}

}  // namespace Drive
