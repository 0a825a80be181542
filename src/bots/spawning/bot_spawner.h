#pragma once

#include "bots/brain/bot_behaviour.h"
#include "bots/core/bot.h"
#include "bots/routes/destination_point.h"
#include "bots/spawning/spawner_plug_ins.h"
#include "core/contracts/level_order.h"

namespace Engine {
class Container;
}

namespace Cragspire::Save {
class ISaveLoad;
}

namespace Cragspire::BotSystem {

/// Brings a level's bots in one by one, and the dead ones back. Its object also carries the level's source of routes.
class BotSpawner final : public Component, public Levels::ILevelOrder {
public:
    using BotList = std::vector<Ref<Bot>>;

    /// One pause after the last bot; never if a checker ends the creation early.
    Event<> OnBotSpawnComplete;

    void Describe(Fields& fields) override;
    void OnDisable() override { _respawning.Reset(); }

    int Order() const override { return 0; }
    /// The level's start does not wait for the bots.
    Task<> Init() override;

    /// The dead too, in the order of creation. A new bot is listed before it is constructed and named.
    const ReactiveProperty<BotList>& SpawnedBots() const { return _spawnedBots; }
    int BotCount() const { return static_cast<int>(_spawnedBots.Value().size()); }
    const Save::ISaveLoad& SaveLoad() const { return *_saveLoad; }

    /// Places the bot again at once, dead or alive, and asks no checker.
    void Respawn(Bot& bot, const std::function<void(Bot&)>& callback = {});

private:
    using OptionList = std::vector<std::unique_ptr<ISpawnerOption>>;

    Task<> CreateBots();
    Bot& CreateBot();
    void Spawn(Bot& bot, const std::function<void(Bot&)>& callback);
    void OnBotDead(Bot& bot);
    Task<> RespawnAfterDelay(Ref<Bot> bot);
    static void Execute(const OptionList& options, Bot& bot);

    Template _botTemplate;
    int _botCount = 10;
    int _spawnDelayTime = 5;  ///< Seconds after each new bot.
    bool _isRespawnOnDead = false;
    Vec2 _respawnDelayRange{0};  ///< Seconds.
    OptionList _createdOptions;
    OptionList _spawnAfterLeaveOptions;
    OptionList _spawnAfterRespawnOptions;
    std::vector<std::unique_ptr<IPossibleSpawnChecker>> _spawnCheckers;
    std::vector<std::unique_ptr<IPossibleRespawnChecker>> _possibleRespawnAfterDeadCheckers;
    bool _overrideActions = false;  ///< Each new bot gets `_commandsHolder` as its table.
    BotActionDataHolder _commandsHolder;

    Ref<Engine::Container> _objectResolver;
    Ref<Levels::IGameState> _gameState;
    Save::ISaveLoad* _saveLoad = nullptr;
    Ref<IDestinationPointHolder> _destinationHolder;
    ReactiveProperty<BotList> _spawnedBots;
    Lifetime _respawning;
};

}  // namespace Cragspire::BotSystem
