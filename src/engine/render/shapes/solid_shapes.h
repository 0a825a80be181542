#pragma once

#include <vector>

#include "engine/maths/bounds.h"
#include "engine/render/shapes/placed_solid.h"

namespace Engine {

class Shape;
class World;

/// Whether the shape is drawn as a solid: opaque, and not a flat quad.
bool IsSolid(const Shape& shape);

/// Whether a solid is too slight to hide anything or to be worth a jump of the camera, so that it may pass through:
/// a pole, a rail, a ring, a bar, a small ball or a flag.
bool IsThin(const PlacedSolid& solid);
bool IsThin(const Shape& shape);

/// Whether a shape holds `point`, or its surface comes nearer to it than `reach`, as it is drawn at any detail. A
/// curved solid is tested by its own exact distance: its meshes lie inside it with their corners on its surface, so
/// that a point beside a rounded edge or a flat face may count as near by up to half a percent of the shape's size.
bool Reaches(const PlacedSolid& solid, Vec3 point, float reach);
bool Reaches(const Shape& shape, Vec3 point, float reach);

/// The same for any point of the line from `from` to `to`. Convex solids are measured whole; a ring, a star and a
/// rock at points 0.2 m apart, at most 32 of them, so that a long line through one is sampled more coarsely.
bool ReachesAlong(const PlacedSolid& solid, Vec3 from, Vec3 to, float reach);

/// The enabled solid shapes whose bounds meet `bounds`.
std::vector<const Shape*> SolidShapesIn(const World& world, const Bounds& bounds);

}  // namespace Engine
