#include "engine/physics/geometry/gjk.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Engine {

bool GjkSimplex::Improve(const NearestPair& pair) {
    double best = glm::dot(_nearest, _nearest);
    if (best - glm::dot(_nearest, Difference(pair)) <= best * 1e-9) return false;

    // The nearer point, if there is one, lies on a corner, edge, face or volume that includes the new pair.
    const GjkSimplex before = *this;
    bool improved = false;
    for (unsigned subset = 0; subset < 1U << before._count; ++subset) {
        GjkSimplex candidate(pair);
        for (size_t i = 0; i < before._count; ++i) {
            if (subset >> i & 1) candidate._pairs[candidate._count++] = before._pairs[i];
        }
        if (!candidate.SolveWeights()) continue;
        if (const double distance = glm::dot(candidate._nearest, candidate._nearest); distance < best) {
            best = distance;
            *this = candidate;
            improved = true;
        }
    }
    return improved;
}

/// Projects the origin onto the simplex; false when the projection falls outside it or the simplex is flat.
bool GjkSimplex::SolveWeights() {
    const glm::dvec3 base = Difference(_pairs[0]);
    const int rank = static_cast<int>(_count) - 1;
    if (rank == 0) return true;
    glm::dmat3 edges(0);
    for (int i = 0; i < rank; ++i) edges[i] = Difference(_pairs[i + 1]) - base;
    glm::dmat3 gram = glm::transpose(edges) * edges;
    for (int i = rank; i < 3; ++i) gram[i][i] = 1;
    if (glm::determinant(gram) <= 1e-14 * gram[0][0] * gram[1][1] * gram[2][2]) return false;

    const glm::dvec3 weights = glm::inverse(gram) * (-base * edges);
    _weights = {1 - weights.x - weights.y - weights.z, weights.x, weights.y, weights.z};
    _nearest = base + edges * weights;
    return *std::min_element(_weights.begin(), _weights.end()) >= 0;
}

NearestPair GjkSimplex::Result() const {
    glm::dvec3 onShape(0);
    for (size_t i = 0; i < _count; ++i) onShape += glm::dvec3(_pairs[i].onShape) * _weights[i];
    return {HoldsOrigin() ? onShape : onShape + _nearest, onShape};
}

}  // namespace Engine
