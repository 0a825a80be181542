#pragma once

#include <glm/vec2.hpp>

namespace Engine {

using DVec2 = glm::dvec2;

/// The distance from a point to the curve of an ellipse round the origin with these half-axes, from inside or out. It
/// is worked in double precision, so that a wide one far from its centre is still exact to a fraction of a millimetre.
double DistanceToEllipse(DVec2 point, DVec2 radii);

}  // namespace Engine
