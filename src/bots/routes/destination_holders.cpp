/*
 * Gives bots their starting places and routes, with one holder for each kind of level. `Get`
 * builds a new route for a bot, and `GetSpawnPoint` picks where it appears. The course holder
 * moves the bot's own route while doing so, and therefore needs the bot to have one already; the
 * other two only read their markers.
 */
#include "bots/routes/destination_holders.h"

#include "bots/core/bot.h"
#include "bots/core/core_add_ons.h"
#include "bots/course/course_route.h"
#include "core/contracts/save_load.h"
#include "engine/content/fields.h"
#include "levels/level_progress.h"

namespace Cragspire::BotSystem {

int PlayerProgress(const Save::ISaveLoad& saveLoad, int last) {
    return Levels::LoadProgress(saveLoad, Levels::SceneProgressKey(), last);
}

void DestinationPointHolderCourse::Describe(Fields& fields) {
    fields("_resetProgressOnDead", _resetProgressOnDead);
    fields("_maxDeadCount", _maxDeadCount);
    fields("_playerPointOffsetRange", _playerPointOffsetRange);
    fields("_endPoints", _endPoints);
    fields("_courseRoute", _courseRoute);
    fields.Inject(_saveLoad);
}

TargetPointData DestinationPointHolderCourse::GetSpawnPoint(Bot& bot) {
    // With the default limit of 3, a count of 4 makes the bot a newcomer, and the count starts
    // again.
    if (auto* deaths = bot.Properties().Find<DeadCountProperty>(); deaths && deaths->Count > _maxDeadCount) {
        bot.ControlFlags.IsLeaved = true;
        deaths->Reset();
    }
    auto& route = bot.Get<IDestinationPoint>();
    if (_resetProgressOnDead) {
        route.ResetPoint();
    } else if (bot.ControlFlags.IsLeaved || bot.ControlFlags.IsCreated) {
        // Within the route, so that the offsets cannot run past an int.
        const int progress = PlayerProgress(*_saveLoad, static_cast<int>(Entries().size()) - 1);
        const glm::ivec2 offsets(_playerPointOffsetRange);
        // Progress 5 with offsets 2 and 3 draws between 3 and 8. `SetPoint` clamps a draw that
        // falls outside the route.
        route.SetPoint(Rng().Range(progress - offsets.x, progress + offsets.y));
    }
    // The step back moves the route too: a bot heading for entry 4 appears at 3, which is now its
    // current entry. After a reset the clamp keeps it at 0.
    return route.GetPreviousTargetData();
}

const std::vector<Ref<TargetPoint>>& DestinationPointHolderCourse::Entries() {
    return _courseRoute ? _courseRoute->Entries() : _endPoints;
}

std::shared_ptr<IDestinationPoint> DestinationPointHolderCourse::Get(Bot& /*bot*/) {
    // Throws if there are no entries, as the route refuses an empty list.
    return std::make_shared<DestinationPoint>(SelectTargetMode::Order, Entries());
}

void DestinationPointHolderZudida::Describe(Fields& fields) {
    fields.Required("_spawnPoint", _spawnPoint);
    fields.Required("_endPoints", _endPoints);
}

std::shared_ptr<IDestinationPoint> DestinationPointHolderZudida::Get(Bot& /*bot*/) {
    return std::make_shared<DestinationPoint>(SelectTargetMode::Random, _endPoints);
}

void DestinationPointHolderManiac::Describe(Fields& fields) {
    fields.Required("_spawnPoints", _spawnPoints);
    // `GetSpawnPoint` indexes this list without a check of its own, so an empty one must be caught
    // here.
    fields.Check("_spawnPoints", !_spawnPoints.empty(), "must not be empty");
    fields.Required("_targetPoint", _targetPoint);
}

TargetPointData DestinationPointHolderManiac::GetSpawnPoint(Bot& /*bot*/) {
    return _spawnPoints[Rng().Index(_spawnPoints.size())]->GetData();
}

std::shared_ptr<IDestinationPoint> DestinationPointHolderManiac::Get(Bot& /*bot*/) {
    // With a single entry, each advance clamps to index 0 and takes the same marker again.
    return std::make_shared<DestinationPoint>(SelectTargetMode::Order, std::vector{_targetPoint});
}

}  // namespace Cragspire::BotSystem
