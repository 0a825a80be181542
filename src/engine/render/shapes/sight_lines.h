#pragma once

#include "engine/maths/bounds.h"

namespace Engine {

class Shape;

/// Whether the line from `from` to `to` passes through the box, a quick test to rule a shape out before `Hides`.
bool Crosses(const Bounds& bounds, Vec3 from, Vec3 to);

/// Whether a drawn shape, grown by `margin` metres, stands across the line from `from` to `to`. Boxes and spheres
/// are tested whole; other shapes at points a few centimetres apart along the stretch of the line within their box.
bool Hides(const Shape& shape, Vec3 from, Vec3 to, float margin);

}  // namespace Engine
