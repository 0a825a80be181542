#pragma once

#include "core/game.h"

namespace Cragspire::CharacterMovement {

/// What a way has to keep out of.
struct Scenery {
    LayerMask layers = LayerMask::DefaultQueries();
    const SceneObject* ignored = nullptr;  ///< The colliders on this very object, such as the mover's own.
    float clearance = 0.6F;                ///< Metres kept from every collider.
    float freeEnds = 1.5F;                 ///< Metres at either end that need not be clear: the goal may be on a floor.
};

/// A flight from one point to another along a quadratic Bézier curve.
struct ClearWay {
    Vec3 from{0};
    Vec3 bend{0};
    Vec3 to{0};

    Vec3 At(float t) const;
};

/// The straight line when nothing stands in it; else the shortest of a fan of arcs, bending up and out to the sides,
/// that stays clear. With no clear arc at all, the straight line.
ClearWay FindClearWay(Vec3 from, Vec3 to, const Scenery& scenery);

}  // namespace Cragspire::CharacterMovement
