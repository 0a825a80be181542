#pragma once

#include <optional>

#include "core/game.h"
#include "engine/physics/physics.h"

namespace Cragspire::Levels {

/// The part of a step that has to be jumped: a gap, a wall or a hazard on the floor.
struct Crossing {
    Vec3 takeOff;  ///< The last safe floor before it.
    Vec3 landing;  ///< A stride beyond the first safe floor after it.
};

/// What a runner must not run into besides walls: the dead zones, which are triggers.
QueryFilter Hazards();

/// Feels its way along the floor from both ends, as things stand now. Nothing if one can walk all the way.
std::optional<Crossing> FindCrossing(Vec3 from, Vec3 to);

}  // namespace Cragspire::Levels
