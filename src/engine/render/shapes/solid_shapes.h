#pragma once

#include <vector>

#include "engine/maths/bounds.h"

namespace Engine {

class Shape;
class World;

/// Whether the shape is drawn as a solid: opaque, and not a flat quad.
bool IsSolid(const Shape& shape);

/// Whether a solid is too slight to hide anything or to be worth a jump of the camera, so that it may pass through:
/// a pole, a rail, a ring, a bar, a small ball or a flag.
bool IsThin(const Shape& shape);

/// Whether a shape holds `point`, or its surface comes nearer to it than `reach`. It tests the shape's coarsest mesh,
/// so that a point beside a rounded edge may count as near by a few centimetres.
bool Reaches(const Shape& shape, Vec3 point, float reach);

/// The enabled solid shapes whose bounds meet `bounds`.
std::vector<const Shape*> SolidShapesIn(const World& world, const Bounds& bounds);

}  // namespace Engine
