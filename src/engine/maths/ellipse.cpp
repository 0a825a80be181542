#include "engine/maths/ellipse.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

/// The two numbers sorted, and whether they were swapped.
std::pair<DVec2, bool> Sorted(DVec2 values) {
    return values.x >= values.y ? std::pair{values, false} : std::pair{DVec2(values.y, values.x), true};
}

}  // namespace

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
