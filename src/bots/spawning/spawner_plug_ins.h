#pragma once

#include "core/game.h"

// What a level lists in its spawner. Each entry is an instance of its own, and may keep state between calls.
namespace Cragspire::BotSystem {

class Bot;

/// Adapts one bot to the level.
class ISpawnerOption : public Described {
public:
    virtual void Execute(Bot& bot) = 0;
};

/// Asked after each new bot whether there may be another.
class IPossibleSpawnChecker : public Described {
public:
    virtual bool Check(Bot& bot) = 0;
};

/// Asked whether a dead bot may come back.
class IPossibleRespawnChecker : public Described {
public:
    virtual bool Check(Bot& bot) = 0;
};

}  // namespace Cragspire::BotSystem
