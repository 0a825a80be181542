/*
 * Decides where bots go among the tables. For a chair that needs an opponent, the requester points
 * a free bot's route at it, and can later send back those still on their way. Otherwise bots start
 * from a shuffled stock of markers and roam over the same markers at random.
 */
#include "special_levels/lollipop/bots/table_routes.h"

#include "bots/core/bot.h"
#include "bots/spawning/bot_spawner.h"
#include "core/extensions/random_choice.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void TableDestination::Describe(Fields& fields) {
    fields.Required("_tablePoint", _tablePoint);
}

void BotTableRequester::Describe(Fields& fields) {
    fields.Required("_botSpawner", _botSpawner);
    fields("_minDistanceToFind", _minDistanceToFind);
}

void BotTableRequester::SetBotToPlayer(TableDestination& table) const {
    Bot* nearest = nullptr;
    float nearestDistance = Infinity;
    for (const Ref<Bot>& bot : _botSpawner->SpawnedBots().Value()) {
        const float distance = Distance(table.Object().Position(), bot->Object().Position());
        // With the default 5 metres and bots at 4, 9 and 7, the one at 7 is called. On equal
        // distances the first in the list stays chosen, and if none qualifies nobody is called.
        if (bot->Object().Get<BotGameTag>().IsInGame || distance <= _minDistanceToFind || distance >= nearestDistance)
            continue;
        nearest = bot.Get();
        nearestDistance = distance;
    }
    if (nearest) nearest->InitPoint(table);
}

void BotTableRequester::RecallBots(const TableDestination& table) const {
    for (const Ref<Bot>& bot : _botSpawner->SpawnedBots().Value()) {
        // Routes are compared by address, so bots called to another chair keep walking.
        if (!bot->Object().Get<BotGameTag>().IsInGame && &bot->Get<IDestinationPoint>() == &table) bot->ResetPoint();
    }
}

void DestinationPointHolderVenomLolipop::Describe(Fields& fields) {
    fields.Required("_endPoints", _endPoints);
    fields.Check("_endPoints", !_endPoints.empty(), "must not be empty");
    fields("_botCount", _botCount);
}

TargetPointData DestinationPointHolderVenomLolipop::GetSpawnPoint(Bot& /*bot*/) {
    // Drawing until the stock is empty uses each marker equally often before any new round.
    if (_filledPoints.empty()) Refill();
    const Ref<TargetPoint> point = _filledPoints.back();
    _filledPoints.pop_back();
    return point->SelfTargetPointData();
}

std::shared_ptr<IDestinationPoint> DestinationPointHolderVenomLolipop::Get(Bot& /*bot*/) {
    return std::make_shared<DestinationPoint>(SelectTargetMode::Random, _endPoints);
}

void DestinationPointHolderVenomLolipop::Refill() {
    // Twelve bots on five markers give two rounds, a stock of ten. At least one round is needed,
    // or GetSpawnPoint would take from an empty list when there are more markers than bots.
    const int rounds = std::max(_botCount / static_cast<int>(_endPoints.size()), 1);
    for (int i = 0; i < rounds; ++i) _filledPoints.insert(_filledPoints.end(), _endPoints.begin(), _endPoints.end());
    Extension::Shuffle(_filledPoints);
}

}  // namespace Cragspire::BotSystem
