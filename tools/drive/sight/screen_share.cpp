#include "tools/drive/sight/screen_share.h"

#include <algorithm>
#include <array>
#include <cmath>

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

ShownRows::ShownRows(const Engine::View& view, float nearClip)
    : _view(view), _nearClip(nearClip), _inverse(Engine::Inverse(view.rotation)), _top(view.size.y) {}

void ShownRows::Add(std::span<const Vec3> corners) {
    // In the eye's axes, x right, y up and z ahead: the near plane and the picture's four edges.
    const float across = _view.size.x / 2 / _view.focalLength, up = _view.size.y / 2 / _view.focalLength;
    const std::array<Vec4, 5> planes{
        {{0, 0, 1, -_nearClip}, {-1, 0, across, 0}, {1, 0, across, 0}, {0, -1, up, 0}, {0, 1, up, 0}}};
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        Polygon polygon;
        for (size_t k = 0; k < 3; ++k) polygon.corners[k] = InEye(corners[i + k]);
        polygon.count = 3;
        for (const Vec4& plane : planes) polygon = Cut(polygon, plane);
        for (size_t k = 0; k < polygon.count; ++k) {
            const Vec3 point = polygon.corners[k];
            const float row = std::clamp(_view.size.y / 2 - point.y * _view.focalLength / point.z, 0.0F, _view.size.y);
            _top = std::min(_top, row);
            _bottom = std::max(_bottom, row);
        }
    }
}

// Seen side on, from the eye's right, the ball is a disc, and the rows it may show lie between the two lines from the
// eye that touch it.
bool ShownRows::Holds(Vec3 center, float radius) const {
    constexpr float Steepest = 1.5F;  // Radians from the view's axis: steeper, the rows run off to infinity.
    if (_bottom <= _top) return false;
    const Vec3 point = InEye(center);
    const float away = std::hypot(point.y, point.z);
    if (point.z - radius <= _nearClip || away <= radius) return false;
    const float towards = std::atan2(point.y, point.z), spread = std::asin(radius / away);
    if (std::abs(towards) + spread >= Steepest) return false;
    const auto row = [&](float angle) {
        return std::clamp(_view.size.y / 2 - std::tan(angle) * _view.focalLength, 0.0F, _view.size.y);
    };
    return row(towards + spread) >= _top && row(towards - spread) <= _bottom;
}

float HeightShare(const Engine::View& view, float nearClip, std::span<const Vec3> corners) {
    ShownRows rows(view, nearClip);
    rows.Add(corners);
    return rows.Share();
}

}  // namespace Drive
