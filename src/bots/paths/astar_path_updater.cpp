/*
 * Searches a path for a bot at intervals and steps through its waypoints. Entering `MovementState`
 * starts the request task, and `CanMove` then checks the current waypoint. `_canCalculate` is the
 * gate between the task and the answers: a request closes it and a good answer opens it, so a
 * failed search leaves the task waiting.
 */
#include "bots/paths/astar_path_updater.h"

#include "bots/brain/bot_states.h"
#include "bots/brain/path_states.h"
#include "bots/jumps/jump_handler.h"
#include "engine/navigation/path_finder.h"

namespace Cragspire::BotSystem {

AstarPathUpdater::AstarPathUpdater(Bot& bot) : PathUpdater(bot), _requester(bot.Get<PathRequester>()) {
    // Both entering and leaving drop the old path; only an entry with `AstarState` in force starts
    // a new search.
    bot.States().AddListenerTo<MovementState>(this, [this](bool entered) {
        StopCalculatePath();
        if (entered && _bot.PathStates().IsIn<AstarState>()) ResetCalculatePath();
    });
}

void AstarPathUpdater::ResetCalculatePath() {
    StopCalculatePath();
    if (!PathFinder::Current()) return;
    // `StopCalculatePath` has just closed the gate, and the new task would wait at it forever.
    _canCalculate = true;
    _requesting = StartTask(this, KeepRequesting());
}

void AstarPathUpdater::StopCalculatePath() {
    _path.clear();
    _canCalculate = false;
    _requesting.Cancel();
    if (_requester) _requester->Cancel();
}

Task<> AstarPathUpdater::KeepRequesting() {
    while (true) {
        co_await WaitUntil([this] { return _canCalculate; });
        // Closed before the request, so that an answer arriving within the call isn't overwritten.
        _canCalculate = false;
        _requester->StartPath(BotPosition(), TargetData().TargetPosition(),
                              [this](const Path& path) { OnPathCalculated(path); });
        co_await Delay(CurrentPathData().RecalculatePathTime);
    }
}

void AstarPathUpdater::OnPathCalculated(const Path& path) {
    _path.clear();
    _currentWaypointIndex = 0;
    if (path.error) return;
    const Vec3 target = TargetData().TargetPosition();
    // With a `FinalDistance` of 1, a path that ends 3 short of the target counts as broken off.
    // The gate then stays closed until the reverse search answers.
    _canCalculate = path.points.size() >= 2 && Distance(path.points.back(), target) < CurrentPathData().FinalDistance;
    if (_canCalculate) {
        _path = path.points;
    } else {
        _requester->StartPath(target, BotPosition(), [this](const Path& reverse) { OnReversePathCalculated(reverse); });
    }
}

void AstarPathUpdater::OnReversePathCalculated(const Path& path) {
    _canCalculate = !path.error;
    // Points A, B, C from the target become C, B, A for walking.
    if (!path.error) _path.assign(path.points.rbegin(), path.points.rend());
}

bool AstarPathUpdater::CheckWaypoint() {
    const Vec3 waypoint = CurrentWaypoint();
    Vec3 position = BotPosition();
    // In the air, height counts as a fixed difference of 1, so a reach of 1.5 passes a waypoint
    // within about 1.1 horizontally.
    if (!_bot.Get<Player>().isGrounded()) position.y = waypoint.y + 1;

    const PathData& data = CurrentPathData();
    const bool isFinalPoint = _currentWaypointIndex + 1 == _path.size();
    const float passingReach =
        _bot.Get<JumpHandler>().IsJumping() ? data.AirNextWaypointDistance : data.NextWaypointDistance;
    if (Distance(position, waypoint) >= (isFinalPoint ? data.FinalDistance : passingReach)) return true;
    if (isFinalPoint) return TryComplete(true);
    ++_currentWaypointIndex;
    return true;
}

}  // namespace Cragspire::BotSystem
