/*
 * Runs a scene change as a coroutine: show the loading screen, wait, load, wait again, hide. A
 * failed load is logged and still hides the screen, but skips the second delay and OnLoadFinish.
 */
#include "core/scene_loaders/package_scene_loader.h"

#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void SceneLoader::Describe(Fields& fields) {
    fields("OnLoadStart", OnLoadStart);
    fields("OnLoadFinish", OnLoadFinish);
    fields.Required("loadingScreen", loadingScreen);
    fields("startDelay", startDelay);
    fields("finishDelay", finishDelay);
    fields.Operation("Load", this, &SceneLoader::Load);
    fields.Operation("Reload", this, &SceneLoader::Reload);
}

void SceneLoader::Load(const std::string& scene) {
    if (!m_isLoading && scene != currentScene()) StartRoutine(LoadRoutine(scene));
}

// Takes the name by value, because the coroutine outlives the call, and Reload passes a reference
// to the running scene's own name.
Task<> SceneLoader::LoadRoutine(std::string scene) {
    OnLoadStart.Raise();
    m_isLoading = true;
    loadingScreen->Object().SetActive(true);
    loadingScreen->Show();
    co_await Delay(startDelay);

    // No steps between 0 and 1 are reported. After a success the 1 stays until the next load has
    // passed its start delay.
    m_loadingProgress = 0;
    bool isLoaded = true;
    try {
        co_await World::Current().LoadScene(std::move(scene));
    } catch (const std::exception& error) {
        Log::Error("The scene cannot be loaded: {}", error.what());
        isLoaded = false;
    }
    if (isLoaded) {
        m_loadingProgress = 1;
        co_await Delay(finishDelay);
    }

    m_isLoading = false;
    loadingScreen->Hide();
    if (isLoaded) OnLoadFinish.Raise();
}

}  // namespace MOSSGATE::StrideKit
