#pragma once

#include <functional>
#include <optional>

#include "app/options.h"
#include "core/game.h"
#include "engine/content/registry.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"

namespace Cragspire {

/// What differs between the real program, the driver and a test.
struct Host {
    std::function<double()> wallClock;  ///< Seconds since 1970. Without it: `wallStart` plus the time played.
    double wallStart = 0;
    std::function<void(const std::string& url)> openUrl;
    Engine::FileCalls* files = nullptr;  ///< What the preferences are written through; the system's calls without it.
};

/// One launch of the whole game, with no screen and no sound until its owner adds them. The owner steps the world.
class Game {
public:
    /// Throws if the data folder is taken or the content cannot be read.
    Game(const Options& options, Host host);
    /// Quits the normal way: the game saves, and the preferences are written.
    ~Game();

    World& GetWorld() { return *_world; }
    Registry& Types() { return _registry; }

    /// Makes `name` the running scene at once. Throws, and leaves the running one, if its content is wrong.
    void LoadScene(const std::string& name);
    /// As `LoadScene`, but a scene whose scope needs the boot's, such as a level, is entered the way a player enters
    /// it: after the boot, from the main menu.
    void StartIn(const std::string& name);
    /// Ends with nothing more saved than the writes it has already asked for, which are finished first; a killed
    /// process could lose those too. The game may only be destroyed afterwards.
    void Abandon();

private:
    std::optional<DataFolder> _dataFolder;
    Preferences _preferences;
    Registry _registry;
    std::optional<World> _world;
    Lifetime _startingLevel;
};

/// True once the main menu shows its window and no transition runs.
bool IsMenuReady(const World& world);

}  // namespace Cragspire
