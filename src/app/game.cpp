#include "app/game.h"

#include "app/register_types.h"
#include "app/scopes.h"
#include "core/save/save_load_system.h"
#include "core/transitions/transition_manager.h"
#include "core/windows/window_manager.h"
#include "engine/input/input_state.h"
#include "engine/platform/application.h"
#include "engine/platform/memory_policy.h"
#include "services/providers/local_providers.h"
#include "services/store/main_thread.h"

namespace Cragspire {

Game::Game(const Options& options, Host host) : _registry(AllTypes()) {
    KeepFreedMemoryWhileTheSceneLasts();
    Log::SetThreshold(options.debug ? Log::Severity::Info : Log::Severity::Warning);
    if (!options.dataFolder.empty()) {
        _preferences.Open(_dataFolder.emplace(options.dataFolder).Path(),
                          host.files ? *host.files : FileCalls::System(), &Save::StoredTableFormat::Instance());
    }

    _world.emplace(_registry,
                   WorldSettings{options.contentFolders, options.seed, std::move(host.wallClock), host.wallStart});
    _world->ProvideBorrowed(_preferences);
    _world->Shared<Application>() = {.version = Version(),
                                     .dataFolder = options.dataFolder,
                                     .language = options.language,
                                     .touch = options.touch,
                                     .debug = options.debug,
                                     .urlOpener = std::move(host.openUrl)};
    _world->Shared<InputState>().SetScreen({options.width, options.height});
    MainThread::Init(*_world);
    Services::ProvideLocalProviders(*_world);
    // A failed write is tried again on the clock that the game is stepped on, so that a driver's virtual seconds
    // count as a player's do. Not the wall clock: a player who sets it back would hold the tries off.
    _world->Hooks.OnFrameEnd.Subscribe(*_world, [this] { _preferences.Tick(_world->GetClock().Real()); });
}

Game::~Game() {
    if (_world) _world->Quit();
    _world.reset();
    _preferences.Flush();
}

void Game::LoadScene(const std::string& name) {
    _world->ActivateScene(_world->BuildScene(name));
}

bool IsMenuReady(const World& world) {
    const auto* windows = world.Find<WindowManager>();
    const auto transitions = SceneLoader::TransitionManager::Instance();
    return world.SceneName() == MenuScene && windows && !windows->OpenWindowIds().empty() && transitions &&
           !transitions->IsBusy();
}

void Game::StartIn(const std::string& name) {
    LoadedScene scene = _world->BuildScene(name);
    const SceneObject& top = *scene.objects;
    if (!top.FindInChildren<MenuScope>(Include::Inactive) && !top.FindInChildren<LevelScope>(Include::Inactive)) {
        return _world->ActivateScene(std::move(scene));
    }
    // A level's scope is a child of the boot's, and the menu takes the loading screen away: go through both.
    LoadScene(BootScene);
    if (name == MenuScene) return;
    _world->Hooks.OnFrameEnd.Subscribe(_startingLevel, [this, level = SceneRef(name)] {
        if (!IsMenuReady(*_world)) return;
        _startingLevel.Reset();
        SceneLoader::TransitionManager::Instance()->Transition(level);
    });
}

void Game::Abandon() {
    _preferences.Close();
    _world->Shared<Application>().dataFolder.clear();
    _world.reset();
}

}  // namespace Cragspire
