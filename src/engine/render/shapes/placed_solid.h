#pragma once

#include "engine/maths/bounds.h"
#include "engine/maths/rotation.h"
#include "engine/render/art/meshes.h"

namespace Engine {

/// A drawn solid as the tests of its surface read it, where it was at the moment it was taken: one taken once serves
/// many tests in a frame without working out the shape's place again.
struct PlacedSolid {
    Primitive primitive = Primitive::Box;
    Quat rotation;
    Vec3 position{0};
    Vec3 halfSize{1};
    float rounding = 0;  ///< Metres, as the shaders round its edges.

    /// A point in the solid's own frame, in which it is centred and unturned.
    Vec3 Local(Vec3 point) const { return Inverse(rotation) * (point - position); }
    /// The box round it in the world.
    Bounds WorldBounds() const { return BoundsOf(position, rotation, halfSize); }
    /// The box round a solid so placed: the one formula for it, which the index of shapes keeps too.
    static Bounds BoundsOf(Vec3 position, Quat rotation, Vec3 halfSize);
};

}  // namespace Engine
