/*
 * Builds the next scene while the running one stays active, announces it, swaps it in, and reports
 * ready one frame after the swap.
 */
#include "core/transitions/asset_scene_loader.h"

namespace Cragspire::SceneLoader {

Task<> AssetSceneLoader::LoadScene(SceneRef scene) {
    AssetSceneLoader& loader = Shared<AssetSceneLoader>();
    loader._isReady = false;
    LoadedScene loaded = World::Current().BuildScene(scene.Id());
    co_await NextFrame();
    loader._onSceneLoaded.Raise();
    World::Current().ActivateScene(std::move(loaded));
    co_await NextFrame();
    loader._isReady = true;
}

}  // namespace Cragspire::SceneLoader
