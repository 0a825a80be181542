/*
 * Fills the dependency containers of the run, the menu and a level. Describe binds a scope's
 * fields to content, and Configure then uses them to add services to the builder. GameScope adds a
 * fixed set of long-lived services, LevelScope adds the level's state and helpers, and each of the
 * three ends with the registers that the scene lists. Services that also register as
 * ILoadCondition can be found together by whoever waits for loading.
 */
#include "app/scopes.h"

#include "bots/looks/nick_name_manager.h"
#include "core/boot/adaptive_performance.h"
#include "core/boot/full_load.h"
#include "core/contracts/game_state.h"
#include "core/save/save_load_system.h"
#include "core/scene_tools/player_camera_holder.h"
#include "economy/shop/in_game_shop.h"
#include "economy/tickets/ticket_timer.h"
#include "economy/wallet/player_wallet.h"
#include "engine/content/fields.h"
#include "engine/navigation/path_finder.h"
#include "services/ads/mock_ad.h"
#include "services/ads/network_ads.h"
#include "services/ads/reward_timer.h"
#include "services/analytics/mobile_analytics.h"

namespace Cragspire {
namespace {

using Scene::ILoadCondition;

// Runs in the order of the content's list. An empty list adds nothing, but an entry has to point
// at a register.
void RunRegisters(const SceneRegisters& registers, ContainerBuilder& builder) {
    for (const Ref<Services::AbstractSceneRegister>& sceneRegister : registers) sceneRegister->Register(builder);
}

void RegisterRemoteServices(ContainerBuilder& builder) {
    using namespace Services;
    // RemoteConfig and AbTesting share the face AbstractConfig, so they can be handled alike,
    // while each keeps an interface of its own for its data.
    builder.Register<RemoteConfig>().As<AbstractConfig, IRemoteData>();
    builder.Register<AbTesting>().As<AbstractConfig, IRemoteTestData>();
    builder.Register<InterstitialIdTestData>();
    builder.Register<AppServicesInit>().As<AppServicesInit, ILoadCondition>();
}

// Callers see the same two interfaces either way. The mocks are not load conditions, so with them
// loading has two things fewer to wait for. The choice is made while the scope is configured, so a
// later change of IsMock has no effect on it.
void RegisterAnalyticsAndAds(ContainerBuilder& builder) {
    if (FullLoad::IsMock()) {
        builder.Register<Analytics::MockAnalytics>().As<Analytics::IAnalyticsLogger>();
        builder.Register<Ad::MockAd>().As<Ad::IAd>();
    } else {
        builder.Register<Analytics::MobileAnalytics>().As<Analytics::IAnalyticsLogger, ILoadCondition>();
        builder.Register<Ad::NetworkAds>().As<Ad::IAd, ILoadCondition>();
    }
}

}  // namespace

// Changes the threshold of the whole log, not of one scope. True means Info, which is more than
// the Warning that Game sets without --debug.
void GameScope::EnableLog(bool enable) {
    Log::SetThreshold(enable ? Log::Severity::Info : Log::Severity::Error);
}

void GameScope::Describe(Fields& fields) {
    fields("_sceneServices", _sceneServices);
    fields("_disableLog", _disableLog);
    fields.Operation("EnableLog", &GameScope::EnableLog);
}

void GameScope::Configure(ContainerBuilder& builder) {
    // Comes first, so that the registrations below already run under the new threshold. It also
    // overrides the one that --debug chose.
    if (_disableLog) EnableLog(false);

    RegisterRemoteServices(builder);
    builder.Register<Shop::InGameShop>();
    RegisterAnalyticsAndAds(builder);
    builder.Register<PlayerWallet>().As<IWallet, ILoadCondition>();
    builder.Register<Ad::RewardTimer>().As<Ad::IRewardTimer>();
    builder.Register<Services::TicketTimer>();
    builder.Register<Save::SaveLoadSystem>().As<Save::ISaveLoad, ILoadCondition>();
    builder.Register<Performance::AdaptivePerformance>();
    // The scene's own registers come after the fixed services.
    RunRegisters(_sceneServices, builder);
}

void MenuScope::Describe(Fields& fields) {
    fields("_sceneRegisters", _sceneRegisters);
}

void MenuScope::Configure(ContainerBuilder& builder) {
    RunRegisters(_sceneRegisters, builder);
}

void LevelScope::Describe(Fields& fields) {
    fields("_astar", _astar);
    fields("_playerCameraHolder", _playerCameraHolder);
    // The only required field of this scope, because Configure uses it without a test.
    fields.Required("_gameStateObject", _gameStateObject);
    fields("_sceneRegister", _sceneRegister);
}

void LevelScope::Configure(ContainerBuilder& builder) {
    // The level's rules are found on the object by interface, so each kind of level can bring its
    // own component.
    builder.RegisterInstance(_gameStateObject->Get<Levels::IGameState>());
    builder.Register<BotSystem::NickNameManager>();
    // A level without path finding or without a camera holder leaves the field empty, and nothing
    // is registered for it.
    if (_astar) builder.RegisterInstance(*_astar);
    if (_playerCameraHolder) builder.RegisterInstance(*_playerCameraHolder);
    RunRegisters(_sceneRegister, builder);
}

}  // namespace Cragspire
