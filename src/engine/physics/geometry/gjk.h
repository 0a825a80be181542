#pragma once

#include <array>

#include "engine/maths/vector.h"

namespace Engine {

struct NearestPair {
    Vec3 onProbe;
    Vec3 onShape;

    Vec3 Offset() const { return onProbe - onShape; }
};

/// The working set of the Gilbert-Johnson-Keerthi search: up to four differences between points of two solids.
/// It computes in double precision, because thin simplices are the rule beside long, flat blocks.
class GjkSimplex {
public:
    explicit GjkSimplex(const NearestPair& first) : _pairs{first}, _nearest(Difference(first)) {}

    /// Adds a pair and keeps only those that span the point nearest to the origin. False when that is no nearer.
    bool Improve(const NearestPair& pair);
    bool HoldsOrigin() const { return _count == 4 || glm::dot(_nearest, _nearest) < 1e-12; }
    Vec3 Direction() const { return _nearest; }
    NearestPair Result() const;

private:
    static glm::dvec3 Difference(const NearestPair& pair) {
        return glm::dvec3(pair.onProbe) - glm::dvec3(pair.onShape);
    }
    bool SolveWeights();

    std::array<NearestPair, 4> _pairs;
    std::array<double, 4> _weights{1};
    size_t _count = 1;
    glm::dvec3 _nearest;
};

/// The nearest points of two convex solids, each given as a function from a direction to its farthest point.
template <class Probe, class Solid>
NearestPair NearestPoints(Probe probe, Solid shape) {
    constexpr int MaxSteps = 32;
    GjkSimplex simplex({probe(Axis::Down), shape(Axis::Up)});
    for (int step = 0; step < MaxSteps && !simplex.HoldsOrigin(); ++step) {
        if (!simplex.Improve({probe(-simplex.Direction()), shape(simplex.Direction())})) break;
    }
    return simplex.Result();
}

/// Whether two convex solids, given as for `NearestPoints`, come nearer to each other than `reach`. It stops as soon
/// as the search has an answer: when a pair of points lies within reach, or when the solids' farthest points towards
/// each other show a gap of at least that much, which a camera asking many times a frame needs.
template <class Probe, class Solid>
bool ComeWithin(Probe probe, Solid shape, float reach) {
    constexpr int MaxSteps = 32;
    const double most = static_cast<double>(reach) * reach;
    GjkSimplex simplex({probe(Axis::Down), shape(Axis::Up)});
    for (int step = 0; step < MaxSteps && !simplex.HoldsOrigin(); ++step) {
        const glm::dvec3 way = simplex.Direction();
        const double nearest = glm::dot(way, way);
        if (nearest < most) return true;
        const NearestPair pair{probe(-way), shape(way)};
        const double gap = glm::dot(way, glm::dvec3(pair.onProbe) - glm::dvec3(pair.onShape));
        if (gap > 0 && gap * gap >= most * nearest) return false;
        if (!simplex.Improve(pair)) break;
    }
    return simplex.HoldsOrigin() || glm::dot(simplex.Direction(), simplex.Direction()) < most;
}

}  // namespace Engine
