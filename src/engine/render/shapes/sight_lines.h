#pragma once

#include "engine/maths/bounds.h"

namespace Engine {

class Shape;
struct PlacedSolid;

/// Whether the line from `from` to `to` passes through the box, a quick test to rule a shape out before `Hides`.
bool Crosses(const Bounds& bounds, Vec3 from, Vec3 to);

/// Whether a drawn shape, grown by `margin` metres, stands across the line from `from` to `to`. Boxes, balls and
/// cylinders are grown by the margin along each of their axes, so that a cylinder's rims stay sharp.
bool Hides(const PlacedSolid& solid, Vec3 from, Vec3 to, float margin);
bool Hides(const Shape& shape, Vec3 from, Vec3 to, float margin);

}  // namespace Engine
