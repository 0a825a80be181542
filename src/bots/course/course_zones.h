#pragma once

#include "bots/routes/target_point.h"
#include "levels/course/route.h"

// The zones that a `CourseRoute` lays out. `from` is where the step before ends.
namespace Cragspire::BotSystem {

/// Around a save point: a bot that gets this near has arrived, and turns to the next stage without stopping.
void AddArrivalZones(TargetPoint& marker, float width);

/// For a platform that shuttles between two stops and rests at them: bots queue at `from` until it docks, and keep
/// still on board. Nothing for any other.
void TryAddFerryStops(const Levels::RouteStep& boarding, Vec3 from, SceneObject& parent);

/// If a ball of the stage rolls to and fro across the step, bots wait at `from` until it has passed.
bool TryAddBallZone(const Levels::RouteStep& step, Vec3 from, SceneObject& parent);

}  // namespace Cragspire::BotSystem
