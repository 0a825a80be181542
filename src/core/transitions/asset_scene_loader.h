#pragma once

#include "core/game.h"

namespace Cragspire::SceneLoader {

/// Loads a scene by reference, in place of the running one.
class AssetSceneLoader {
public:
    /// The scene is built, and about to be activated.
    static Event<>& OnSceneLoaded() { return Shared<AssetSceneLoader>()._onSceneLoaded; }
    /// False from the start of a load until its scene is active.
    static bool IsReady() { return Shared<AssetSceneLoader>()._isReady; }

    /// Throws when the scene cannot be built, and leaves the running one alone.
    static Task<> LoadScene(SceneRef scene);
    /// The same, for a caller that the load destroys. A failure is logged.
    static void StartLoad(const SceneRef& scene) { StartTask(World::Current(), LoadScene(scene)); }

private:
    Event<> _onSceneLoaded;
    bool _isReady = false;
};

}  // namespace Cragspire::SceneLoader
