#pragma once

#include <array>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Exact distances to curved solids, worked in double precision so that a wide one far from its centre is still exact
// to a fraction of a millimetre.
namespace Engine {

using DVec2 = glm::dvec2;
using DVec3 = glm::dvec3;

/// The distance from a point to the curve of an ellipse round the origin with these half-axes, from inside or out.
double DistanceToEllipse(DVec2 point, DVec2 radii);

/// The hull of up to four points, and its nearest point to the origin, as a convex solid is closed in upon.
class Simplex {
public:
    /// Adds a point and keeps only those whose hull holds the nearest point. False once the hull holds the origin.
    bool Add(DVec3 point);
    DVec3 Nearest() const { return _nearest; }

private:
    std::array<DVec3, 4> _corners{};
    int _count = 0;
    DVec3 _nearest{0};
};

/// Whether a convex solid comes nearer to the origin than `reach`, or holds it, by the method of Gilbert, Johnson and
/// Keerthi. `support(direction)` gives the solid's farthest point that way. Exact to a tenth of a millimetre.
template <class Support>
bool ComesWithin(const Support& support, double reach) {
    constexpr double Tolerance = 1e-4;  // Metres.
    constexpr int MostSteps = 64;       // A curved solid is closed in upon for ever; a few steps are the rule.
    Simplex simplex;
    DVec3 nearest = support(DVec3(1, 0, 0));
    for (int step = 0; step < MostSteps; ++step) {
        const double distance = glm::length(nearest);
        if (distance < reach || distance == 0) return true;
        const DVec3 farthest = support(-nearest);
        // No point of the solid is nearer than the plane through the farthest point across the nearest direction.
        const double floor = glm::dot(nearest, farthest) / distance;
        if (floor >= reach || distance - floor <= Tolerance) return false;
        if (!simplex.Add(farthest)) return true;
        nearest = simplex.Nearest();
    }
    return glm::length(nearest) < reach;
}

}  // namespace Engine
