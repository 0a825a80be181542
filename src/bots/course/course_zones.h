#pragma once

#include "bots/routes/target_point.h"
#include "bots/zones/move_platform_path.h"
#include "levels/course/route.h"

// The zones that a `CourseRoute` lays out. `from` is where the step before ends.
namespace Cragspire::BotSystem {

/// Around a save point: a bot that gets this near has arrived, and turns to the next stage without stopping.
void AddArrivalZones(TargetPoint& marker, float width);

/// The platform that `boarding` gets onto, if it shuttles between two stops and rests at each long enough for a
/// bot to get on or off; else null.
WaypointManager* FindFerry(const Levels::RouteStep& boarding);

/// Around `ride.WaitPoint`: a bot that enters boards the ferry while it rests at `ride.EnterPoint`, and leaves it
/// while it rests at `ride.ExitPoint`.
SetMovePlatformPathUpdater& AddRideZone(const MovePlatformPathUpdaterData& ride, SceneObject& parent);

/// The flag zones of a ride: one at each stop, where a bot would stand at its `PlatformPoint` with the ferry at rest
/// there (`docked`, `arrived`), and a seat round that marker on board. Bots that come to the wait marker are held there
/// until the ferry is in; riders are held until it comes to either stop. Nobody waits at the far stop to ride back.
void AddFerryStops(const MovePlatformPathUpdaterData& ride, Vec3 docked, Vec3 arrived, SceneObject& parent);

/// If a ball of the stage rolls to and fro across the step, bots wait at `from` until it has passed.
bool TryAddBallZone(const Levels::RouteStep& step, Vec3 from, SceneObject& parent);

}  // namespace Cragspire::BotSystem
