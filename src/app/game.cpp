#include "app/game.h"

#include "app/register_types.h"
#include "engine/input/input_state.h"
#include "engine/platform/application.h"
#include "services/providers/local_providers.h"
#include "services/store/main_thread.h"

namespace Cragspire {

Game::Game(const Options& options, Host host) : _registry(AllTypes()) {
    Log::SetThreshold(options.debug ? Log::Severity::Info : Log::Severity::Warning);
    if (!options.dataFolder.empty()) _preferences.Open(_dataFolder.emplace(options.dataFolder).Path());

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
}

Game::~Game() {
    if (_world) _world->Quit();
    _world.reset();
    _preferences.Flush();
}

void Game::LoadScene(const std::string& name) {
    _world->ActivateScene(_world->BuildScene(name));
}

void Game::Abandon() {
    _preferences.Close();
    _world->Shared<Application>().dataFolder.clear();
    _world.reset();
}

}  // namespace Cragspire
