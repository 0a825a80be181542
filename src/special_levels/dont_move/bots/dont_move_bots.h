#pragma once

// The bots' side of the red-light game: they wait in the lobby, are sent into the pen when a game begins, stop and run
// with the lights (unless they ignore one), and go back to the lobby when it stops.

#include "bots/core/bot_data.h"
#include "bots/routes/destination_point.h"
#include "bots/spawning/spawner_plug_ins.h"

namespace Cragspire::Levels::DontMove {
class IDontMoveState;
class MoveSeeker;
}  // namespace Cragspire::Levels::DontMove

namespace Cragspire::BotSystem {

enum class DontMoveZone { Lobby = 0, Game = 1 };

struct DontMoveData {
    float ChanceIgnoreRedLight = 0;    ///< Percent: such a bot walks on, and is shot.
    float ChanceIgnoreGreenLight = 0;  ///< Percent: such a bot stands until a later green.

    void Describe(Fields& fields);
};

/// Where the bot was placed last.
class DontMoveProperty final : public IBotProperty {
public:
    DontMoveZone CurrentZone = DontMoveZone::Lobby;

    void Construct(Bot& /*bot*/) override {}
};

/// Stops the bot on red and lets it go on green.
class DontMoveGameOption final : public IBotOption {
public:
    void Construct(Bot& bot) override;
};

/// Sends the bot away, to be placed anew, whenever a game begins or stops.
class DontMoveZoneBotOption final : public IBotOption {
public:
    void Construct(Bot& bot) override;
};

/// Fits a new bot out for the game. It runs once for each bot.
class DontMoveSpawnerOption final : public ISpawnerOption {
public:
    void Describe(Fields& fields) override;
    void Execute(Bot& bot) override;

private:
    Ref<Levels::DontMove::MoveSeeker> _dontMoveState;
    DontMoveData _data;
};

/// Notes where the bot has just been placed.
class DontMoveSpawnerAfterRespawnOption final : public ISpawnerOption {
public:
    void Execute(Bot& bot) override;
};

/// A bot out of a game that runs stays out until it stops.
class DontMovePossibleRespawnChecker final : public IPossibleRespawnChecker {
public:
    bool Check(Bot& bot) override;
};

/// The lobby while no game runs; the pen, and the far end of the field, while one does.
class DestinationPointHolderDontMove final : public Component, public IDestinationPointHolder {
public:
    void Describe(Fields& fields) override;

    TargetPointData GetSpawnPoint(Bot& bot) override;
    std::shared_ptr<IDestinationPoint> Get(Bot& bot) override;

private:
    Ref<TargetPoint> _spawnZonePoint;
    Ref<TargetPoint> _gameZoneStartPoint;
    Ref<TargetPoint> _gameZoneEndPoint;
    Ref<Levels::DontMove::IDontMoveState> _dontMoveState;
};

}  // namespace Cragspire::BotSystem
