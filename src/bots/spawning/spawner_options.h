#pragma once

#include "bots/brain/path_states.h"
#include "bots/core/core_add_ons.h"
#include "bots/spawning/spawner_plug_ins.h"

namespace Cragspire::BotSystem {

/// Gives the bot a new nickname and a new look.
class BotViewOption final : public ISpawnerOption {
public:
    void Execute(Bot& bot) override;
};

/// Shows an effect at the bot. A scene has one pool of them, made from the template of the option that ran first.
class PlayParticleSpawnerOption final : public ISpawnerOption {
public:
    void Describe(Fields& fields) override;
    void Execute(Bot& bot) override;

private:
    Template _particleSystem;
    float _duration = 4;  ///< Seconds until it goes back to the pool.
    Vec3 _offset{0, -0.95F, 0};
};

class SpeedMultiplierSpawnerOption final : public ISpawnerOption {
public:
    void Execute(Bot& bot) override { bot.AddProperty<SpeedMultiplierProperty>(); }
};

/// For levels with save points: the bot counts its deaths.
class SpawnerCourseCreatedOption final : public ISpawnerOption {
public:
    void Execute(Bot& bot) override { bot.AddProperty<DeadCountProperty>(); }
};

class SetAstarPathUpdaterSpawnerOption final : public ISpawnerOption {
public:
    void Execute(Bot& bot) override { bot.PathStates().EnterIn<AstarState>(); }
};

class SetWaypointPathUpdaterSpawnerOption final : public ISpawnerOption {
public:
    void Execute(Bot& bot) override { bot.PathStates().EnterIn<WaypointState>(); }
};

}  // namespace Cragspire::BotSystem
