/*
 * Ties a bot to the red-light game by turning the game's events into changes on the bot. The
 * spawner option puts the game state and the chances on the bot first, because the options it then
 * adds look both up in Construct. Lights switch the CanMove flag, while a game's beginning or stop
 * sends the bot away. IsStarted then decides where the bot is placed, where it walks and whether
 * it may come back.
 */
#include "special_levels/dont_move/bots/dont_move_bots.h"

#include "bots/brain/dead_handler.h"
#include "bots/core/bot.h"
#include "bots/utils/chance.h"
#include "engine/content/fields.h"
#include "special_levels/dont_move/move_seeker.h"

namespace Cragspire::BotSystem {

using Levels::DontMove::IDontMoveState;

void DontMoveData::Describe(Fields& fields) {
    fields("ChanceIgnoreRedLight", ChanceIgnoreRedLight);
    fields("ChanceIgnoreGreenLight", ChanceIgnoreGreenLight);
}

void DontMoveGameOption::Construct(Bot& bot) {
    auto& state = bot.Get<IDontMoveState>();
    const DontMoveData& data = *bot.ExternalDataContainer.Resolve<DontMoveData>();
    state.OnGreenShow.Subscribe(this, [&bot, &data] {
        // Rolled anew at each green. A bot that stopped on red and ignores this green keeps
        // CanMove false.
        if (!Chance::Default(data.ChanceIgnoreGreenLight)) bot.ControlFlags.CanMove = true;
    });
    state.OnRedShow.Subscribe(this, [&bot, &data] {
        if (!Chance::Default(data.ChanceIgnoreRedLight)) bot.ControlFlags.CanMove = false;
    });
}

void DontMoveZoneBotOption::Construct(Bot& bot) {
    const auto sendAway = [&bot] {
        bot.ControlFlags.IsLeaved = true;
        // Get builds a destination with one fixed goal, so the one chosen before the game changed
        // has to go.
        bot.ComponentsContainer().Release<IDestinationPoint>();
        bot.Get<DeadHandler>().Kill(DeathCause::Left);
    };
    auto& state = bot.Get<IDontMoveState>();
    state.OnGameInit.Subscribe(this, sendAway);
    state.OnGameStopped.Subscribe(this, sendAway);
}

void DontMoveSpawnerOption::Describe(Fields& fields) {
    fields.Required("_dontMoveState", _dontMoveState);
    fields("_data", _data);
}

void DontMoveSpawnerOption::Execute(Bot& bot) {
    bot.ComponentsContainer().Register<IDontMoveState>(_dontMoveState.Get());
    // The bot gets its own copy of the chances, and the handlers in DontMoveGameOption keep a
    // reference to it.
    bot.ExternalDataContainer.Register<DontMoveData>(std::make_shared<DontMoveData>(_data));
    bot.AddOption<DontMoveZoneBotOption>();
    bot.AddOption<DontMoveGameOption>();
    bot.AddProperty<DontMoveProperty>();
}

void DontMoveSpawnerAfterRespawnOption::Execute(Bot& bot) {
    const bool isStarted = bot.Get<IDontMoveState>().IsStarted();
    bot.Properties().Get<DontMoveProperty>().CurrentZone = isStarted ? DontMoveZone::Game : DontMoveZone::Lobby;
}

bool DontMovePossibleRespawnChecker::Check(Bot& bot) {
    // A bot placed in the lobby may enter the running game once. After that its zone is Game, and
    // it has to wait until IsStarted is false.
    return bot.Properties().Get<DontMoveProperty>().CurrentZone == DontMoveZone::Lobby ||
           !bot.Get<IDontMoveState>().IsStarted();
}

void DestinationPointHolderDontMove::Describe(Fields& fields) {
    fields.Required("_spawnZonePoint", _spawnZonePoint);
    fields.Required("_gameZoneStartPoint", _gameZoneStartPoint);
    fields.Required("_gameZoneEndPoint", _gameZoneEndPoint);
    fields.Inject(_dontMoveState);
}

TargetPointData DestinationPointHolderDontMove::GetSpawnPoint(Bot& /*bot*/) {
    return (_dontMoveState->IsStarted() ? _gameZoneStartPoint : _spawnZonePoint)->GetData();
}

std::shared_ptr<IDestinationPoint> DestinationPointHolderDontMove::Get(Bot& /*bot*/) {
    const Ref<TargetPoint> goal = _dontMoveState->IsStarted() ? _gameZoneEndPoint : _spawnZonePoint;
    return std::make_shared<DestinationPoint>(SelectTargetMode::Random, std::vector{goal});
}

}  // namespace Cragspire::BotSystem
