#pragma once

#include "engine/maths/vector.h"

namespace Engine {

class Shape;

/// Whether a drawn shape stands across the line from `from` to `to`. Boxes and spheres are tested as drawn; other
/// shapes at a few points of the stretch of the line within their box.
bool Hides(const Shape& shape, Vec3 from, Vec3 to);

}  // namespace Engine
