#include "engine/maths/distances.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

/// Where the origin is nearest to a piece of a simplex, and which of its corners span that place.
struct Feature {
    DVec3 point{0};
    std::array<int, 3> corners{};
    int count = 0;
};

Feature Corner(DVec3 point, int corner) {
    return {point, {corner}, 1};
}

Feature NearestOnSegment(DVec3 a, DVec3 b, int first, int second) {
    const DVec3 ab = b - a;
    const double length2 = glm::dot(ab, ab);
    const double t = length2 > 0 ? -glm::dot(a, ab) / length2 : 0;
    if (t <= 0) return Corner(a, first);
    if (t >= 1) return Corner(b, second);
    return {a + ab * t, {first, second}, 2};
}

// By the region of the triangle's plane that the origin falls in, so that a corner or an edge is found as such.
Feature NearestOnTriangle(DVec3 a, DVec3 b, DVec3 c, std::array<int, 3> ids) {
    const DVec3 ab = b - a, ac = c - a;
    const double d1 = -glm::dot(ab, a), d2 = -glm::dot(ac, a);
    if (d1 <= 0 && d2 <= 0) return Corner(a, ids[0]);
    const double d3 = -glm::dot(ab, b), d4 = -glm::dot(ac, b);
    if (d3 >= 0 && d4 <= d3) return Corner(b, ids[1]);
    const double d5 = -glm::dot(ab, c), d6 = -glm::dot(ac, c);
    if (d6 >= 0 && d5 <= d6) return Corner(c, ids[2]);
    const double vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return {a + ab * (d1 / (d1 - d3)), {ids[0], ids[1]}, 2};
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return {a + ac * (d2 / (d2 - d6)), {ids[0], ids[2]}, 2};
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return {b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))), {ids[1], ids[2]}, 2};
    const double sum = va + vb + vc;
    if (!(sum > 0)) {
        // A sliver with no area: its longest edge stands for it.
        Feature best = NearestOnSegment(a, b, ids[0], ids[1]);
        for (const Feature& edge : {NearestOnSegment(a, c, ids[0], ids[2]), NearestOnSegment(b, c, ids[1], ids[2])}) {
            if (glm::dot(edge.point, edge.point) < glm::dot(best.point, best.point)) best = edge;
        }
        return best;
    }
    return {a + ab * (vb / sum) + ac * (vc / sum), ids, 3};
}

/// The two numbers sorted, and whether they were swapped.
std::pair<DVec2, bool> Sorted(DVec2 values) {
    return values.x >= values.y ? std::pair{values, false} : std::pair{DVec2(values.y, values.x), true};
}

// The origin lies outside a face when the face's plane parts it from the fourth corner; it is nearest to one of those
// faces, or else inside. A flat one has no inside, and all four faces are tried.
bool NearestOnTetrahedron(const std::array<DVec3, 4>& corners, Feature& nearest) {
    constexpr std::array<std::array<int, 4>, 4> Faces{{{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 3, 1}, {1, 2, 3, 0}}};
    const DVec3 span = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const double volume = glm::dot(span, corners[3] - corners[0]);
    const double size = glm::length(corners[1] - corners[0]) + glm::length(corners[3] - corners[2]);
    const bool isFlat = std::abs(volume) <= 1e-12 * size * size * size;
    bool isOutside = false;
    for (const auto& [a, b, c, opposite] : Faces) {
        const DVec3 normal = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
        const double origin = -glm::dot(normal, corners[a]);
        const double other = glm::dot(normal, corners[opposite] - corners[a]);
        if (!isFlat && origin * other >= 0) continue;
        const Feature found = NearestOnTriangle(corners[a], corners[b], corners[c], {a, b, c});
        if (!isOutside || glm::dot(found.point, found.point) < glm::dot(nearest.point, nearest.point)) nearest = found;
        isOutside = true;
    }
    return isOutside;
}

}  // namespace

bool Simplex::Add(DVec3 point) {
    _corners[_count++] = point;
    Feature feature;
    if (_count == 1) {
        feature = Corner(point, 0);
    } else if (_count == 2) {
        feature = NearestOnSegment(_corners[0], _corners[1], 0, 1);
    } else if (_count == 3) {
        feature = NearestOnTriangle(_corners[0], _corners[1], _corners[2], {0, 1, 2});
    } else if (!NearestOnTetrahedron(_corners, feature)) {
        return false;
    }
    _nearest = feature.point;
    std::array<DVec3, 4> kept{};
    for (int i = 0; i < feature.count; ++i) kept[i] = _corners[feature.corners[i]];
    _corners = kept;
    _count = feature.count;
    return true;
}

// Robust bisection for the root that gives the nearest point of the curve, after Eberly: in the first quadrant, with
// the longer half-axis first, the nearest point is (r² y / (t + r²)) for the one t at which it lies on the curve.
double DistanceToEllipse(DVec2 point, DVec2 radii) {
    const auto [sortedRadii, isSwapped] = Sorted(glm::abs(radii));
    DVec2 at = glm::abs(isSwapped ? DVec2(point.y, point.x) : point);
    const double e0 = sortedRadii.x, e1 = sortedRadii.y;
    // A flat ellipse is a segment along its longer axis.
    if (e1 <= 1e-9 * std::max(e0, 1.0)) return glm::length(DVec2(at.x - std::min(at.x, e0), at.y));
    if (at.y <= 0) {
        const double inner = e0 * e0 - e1 * e1;
        if (e0 * at.x >= inner) return std::abs(at.x - e0);
        const double x0 = e0 * e0 * at.x / inner;
        return glm::length(DVec2(x0 - at.x, e1 * std::sqrt(std::max(0.0, 1 - x0 * x0 / (e0 * e0)))));
    }
    if (at.x <= 0) return std::abs(at.y - e1);

    const DVec2 z = at / DVec2(e0, e1);
    const double g = glm::dot(z, z) - 1;
    if (g == 0) return 0;
    const double ratio = (e0 / e1) * (e0 / e1);
    const double n0 = ratio * z.x;
    double low = z.y - 1, high = g < 0 ? 0 : glm::length(DVec2(n0, z.y)) - 1;
    double t = low;
    for (int i = 0; i < 160; ++i) {
        t = (low + high) / 2;
        if (t == low || t == high) break;
        const DVec2 q(n0 / (t + ratio), z.y / (t + 1));
        const double f = glm::dot(q, q) - 1;
        if (f == 0) break;
        (f > 0 ? low : high) = t;
    }
    const DVec2 nearest(ratio * at.x / (t + ratio), at.y / (t + 1));
    return glm::length(nearest - at);
}

}  // namespace Engine
