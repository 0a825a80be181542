/*
 * Creates bots from a template one at a time, places them on their routes and brings dead ones
 * back. Init finds the source of routes and starts CreateBots without waiting for it. First
 * placement and respawn both go through Spawn, and differ in the options that run after it. A
 * death, if the checkers allow it, leads through a random delay to Respawn. The subscription to
 * deaths and the pending delays are tied to _respawning, which OnDisable resets.
 */
#include "bots/spawning/bot_spawner.h"

#include "bots/brain/bot_states.h"
#include "core/contracts/save_load.h"
#include "engine/content/fields.h"
#include "engine/injection/container.h"
#include "engine/navigation/path_finder.h"

namespace Cragspire::BotSystem {
namespace {

/// The checkers after the first that refuses are not asked.
template <class Checkers>
bool AllPass(const Checkers& checkers, Bot& bot) {
    // An empty list passes. Since checkers may keep state, their order in the list matters.
    return std::ranges::all_of(checkers, [&bot](const auto& checker) { return checker->Check(bot); });
}

}  // namespace

void BotSpawner::Describe(Fields& fields) {
    fields.Required("_botTemplate", _botTemplate);
    fields("_botCount", _botCount);
    fields("_spawnDelayTime", _spawnDelayTime);
    fields("_isRespawnOnDead", _isRespawnOnDead);
    fields("_respawnDelayRange", _respawnDelayRange);
    fields("_createdOptions", _createdOptions);
    fields("_spawnAfterLeaveOptions", _spawnAfterLeaveOptions);
    fields("_spawnAfterRespawnOptions", _spawnAfterRespawnOptions);
    fields("_spawnCheckers", _spawnCheckers);
    fields("_possibleRespawnAfterDeadCheckers", _possibleRespawnAfterDeadCheckers);
    fields("_overrideActions", _overrideActions);
    fields("_commandsHolder", _commandsHolder);
    fields("OnBotSpawnComplete", OnBotSpawnComplete);
    fields.Inject(_objectResolver);
    fields.Inject(_gameState);
    fields.Inject(_saveLoad);
}

Task<> BotSpawner::Init() {
    // A step of the level's start, under its cover: baked on a climber's first request, it would stop a frame in play.
    if (PathFinder* finder = PathFinder::Current()) finder->EnsureScanned();
    _destinationHolder = Object().Find<IDestinationPointHolder>();
    if (!_destinationHolder) {
        Log::Warning("Bot Spawner has no destination point");
    } else if (BotCount() > 0) {
        Log::Warning("Bot already spawned");
    } else {
        _spawnedBots.SetAndNotify({});
        Start(CreateBots());
        if (_isRespawnOnDead)
            BotMessageBroker::AnyDead().Base.Subscribe(_respawning, [this](Bot& bot) { OnBotDead(bot); });
    }
    co_return;
}

void BotSpawner::Respawn(Bot& bot, const std::function<void(Bot&)>& callback) {
    Spawn(bot, callback);
    Execute(_spawnAfterRespawnOptions, bot);
}

Task<> BotSpawner::CreateBots() {
    for (int i = 0; i < _botCount; ++i) {
        const Ref<Bot> bot = CreateBot();
        co_await Delay(static_cast<float>(_spawnDelayTime));
        // The first bot comes before any checker is asked. With 10 bots and 5 seconds, the last is
        // created at about 45 seconds and the event follows at about 50.
        if (!AllPass(_spawnCheckers, *bot)) co_return;
    }
    OnBotSpawnComplete.Raise();
}

Bot& BotSpawner::CreateBot() {
    Bot& bot = _objectResolver->Instantiate(_botTemplate).Get<Bot>();
    // Changes a copy and sets it whole, so that listeners hear of the new bot.
    BotList bots = _spawnedBots.Value();
    bots.emplace_back(bot);
    _spawnedBots.SetAndNotify(std::move(bots));

    bot.Construct(*_gameState);
    bot.ControlFlags.IsCreated = true;
    Spawn(bot, {});
    Execute(_createdOptions, bot);
    if (_overrideActions) bot.Get<BotBehaviour>().OverrideCommands(_commandsHolder);
    return bot;
}

void BotSpawner::Spawn(Bot& bot, const std::function<void(Bot&)>& callback) {
    // A bot that already has a route keeps it when it respawns.
    if (!bot.ComponentsContainer().Contains<IDestinationPoint>()) bot.InitPoint(_destinationHolder->Get(bot));
    // Has to read the flag before ResetControlFlags below.
    if (bot.ControlFlags.IsLeaved) Execute(_spawnAfterLeaveOptions, bot);
    const TargetPointData point = _destinationHolder->GetSpawnPoint(bot);
    const Vec3 position = point.SelfPosition() + Axis::Up;
    bot.ResetControlFlags();
    bot.Get<IDestinationPoint>().NextPoint();
    // It arrives at rest: with the speed of its last fall it would slide off the ledge.
    bot.Get<Player>().Respawn(position, Euler(0, EulerAngles(point.SelfTargetPoint->Object().Rotation()).y, 0));
    if (callback) callback(bot);
}

void BotSpawner::OnBotDead(Bot& bot) {
    // Asked once, at the death and before the delay; a refused bot gets no later try from here.
    if (AllPass(_possibleRespawnAfterDeadCheckers, bot)) Start(RespawnAfterDelay(bot), _respawning);
}

Task<> BotSpawner::RespawnAfterDelay(Ref<Bot> bot) {
    co_await Delay(Rng().Range(_respawnDelayRange));
    // The bot may be gone after the delay. The callback runs inside Spawn, so the bot is idle
    // before the respawn options act on it.
    if (bot) Respawn(*bot, [](Bot& placed) { placed.States().EnterIn<IdleState>(); });
}

void BotSpawner::Execute(const OptionList& options, Bot& bot) {
    for (const auto& option : options) option->Execute(bot);
}

}  // namespace Cragspire::BotSystem
