/*
 * Decides, for two kinds of route, whether a bot may move now. Both first let TryComplete() deal
 * with an arrival, and then apply their own rule: the lift's stage, or a pause at chosen markers.
 */
#include "special_levels/prison/bots/prison_paths.h"

#include "engine/content/fields.h"

namespace Cragspire::BotSystem {
namespace {

bool IsAmong(const TargetPoint* marker, const std::vector<Ref<TargetPoint>>& markers) {
    return std::ranges::any_of(markers, [marker](const Ref<TargetPoint>& listed) { return listed.Get() == marker; });
}

}  // namespace

void LiftPathUpdaterData::Describe(Fields& fields) {
    fields.Required("Start", Start);
    fields.Required("LiftPoints", LiftPoints);
    fields.Required("End", End);
    fields.Required("Lift", Lift);
}

bool LiftPathUpdater::CanMove() {
    using WorkStage = Levels::Prison::LiftAction::WorkStage;
    if (!TryComplete(false)) return false;
    // Read after TryComplete(), which can change the target. While the lift moves, only the
    // markers on it allow a step; Start needs it down, End needs it up.
    const TargetPoint* target = TargetData().GetTargetPoint();
    const WorkStage stage = _data.Lift->CurrentWorkStage;
    return IsAmong(target, _data.LiftPoints) || (stage == WorkStage::Down && _data.Start == target) ||
           (stage == WorkStage::Up && _data.End == target);
}

void SpeedZonePathUpdaterData::Describe(Fields& fields) {
    fields("WaitTimeRange", WaitTimeRange);
    fields("StopPoints", StopPoints);
}

bool SpeedZonePathUpdater::CanMove() {
    const TargetPoint* previous = TargetData().GetTargetPoint();
    // It answers false in the very frame of an arrival, so the pause must begin before that answer is passed on.
    const bool mayMove = TryComplete(false);
    const bool hasArrived = TargetData().GetTargetPoint() != previous;
    // A changed target means that the previous marker was reached, so that is the one looked up.
    // Arriving at time 10 with a draw of 2 holds the bot until 12.
    if (hasArrived && Time().Now() >= _pauseEnd && IsAmong(previous, _data.StopPoints)) {
        _pauseEnd = Time().Now() + Rng().Range(_data.WaitTimeRange);
    }
    return mayMove && Time().Now() >= _pauseEnd;
}

}  // namespace Cragspire::BotSystem
