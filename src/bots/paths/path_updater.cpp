/*
 * Finds a bot's position, target and path settings, and decides what happens on arrival.
 * `TryComplete` advances the route, may send the bot into `IdleState`, and otherwise schedules a
 * new path if the target has moved. Its result is false in a frame in which the bot must not walk
 * on.
 */
#include "bots/paths/path_updater.h"

#include "bots/brain/bot_states.h"

namespace Cragspire::BotSystem {
namespace {

/// A bot at the end of its route only gets to act once in so many frames.
constexpr int UnchangedTargetPeriod = 16;

}  // namespace

void PathUpdater::Dispose() {
    StopCalculatePath();
    Renew();
}

TargetPointData& PathUpdater::TargetData() const {
    auto* route = _bot.ComponentsContainer().TryResolve<IDestinationPoint>();
    return route ? route->GetCurrentTargetData() : TargetPointData::Empty();
}

Vec3 PathUpdater::BotPosition() const {
    const auto* origin = _bot.ComponentsContainer().TryResolve<PathOriginPoint>();
    return origin ? origin->Object().Position() : Vec3(0);
}

const PathData& PathUpdater::CurrentPathData() const {
    const IOverridePathData* own = TargetData().TargetOverridePathData();
    return own && !own->Get().IsNull ? own->Get() : _bot.Settings().path;
}

bool PathUpdater::TryComplete(bool canSetIdle) {
    bool hasNewTarget = false;
    auto* route = _bot.ComponentsContainer().TryResolve<IDestinationPoint>();
    if (route && DistanceToTarget() <= CurrentPathData().FinalDistance) {
        // Kept before `NextData`, which changes the current data in place.
        const Vec3 reached = TargetData().TargetPosition();
        route->NextData();
        hasNewTarget = !IsZero(TargetData().TargetPosition() - reached);
        // The target is still the same, as at the end of an ordered route: frame 32 goes on,
        // frames 33 to 47 stop here.
        if (!hasNewTarget && Time().Frame() % UnchangedTargetPeriod != 0) return false;
    }
    // This comes before the recalculation, so a bot that goes idle schedules none here.
    if (canSetIdle && Chance::Default(static_cast<float>(CurrentPathData().ChanceIdleAfterComplete))) {
        _bot.States().EnterIn<IdleState>();
        return false;
    }
    if (!hasNewTarget) return true;
    StopCalculatePath();
    // A second arrival within the delay replaces the pending recalculation instead of adding
    // another.
    _delayedRecalculation.Cancel();
    _delayedRecalculation = StartTask(this, RecalculateAfterDelay());
    return false;
}

Task<> PathUpdater::RecalculateAfterDelay() {
    co_await Delay(Rng().Range(CurrentPathData().RecalculatePathTimeAfterComplete));
    ResetCalculatePath();
}

}  // namespace Cragspire::BotSystem
