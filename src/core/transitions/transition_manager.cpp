/*
 * Takes a scene change through cover, load and uncover, with two flags as its state. A change by
 * name uncovers by itself, while one by reference stops after the load and waits for Finish. Both
 * fall back to a second scene when the load fails. Uncover is the one place that clears `_isBusy`,
 * so each path must reach it before another transition can start.
 */
#include "core/transitions/transition_manager.h"

#include "core/contracts/scene_resources.h"
#include "core/transitions/asset_scene_loader.h"
#include "core/transitions/transition.h"
#include "engine/content/fields.h"

namespace Cragspire::SceneLoader {
namespace {

struct RegisteredManager {
    Ref<TransitionManager> instance;
};

Task<> LoadSceneAndResources(std::string sceneName) {
    co_await World::Current().LoadScene(std::move(sceneName));
    const Ref<ISceneResources> resources = World::Current().Find<ISceneResources>();
    // A scene without an ISceneResources passes at once.
    co_await WaitUntil([resources] { return !resources || resources->Loaded(); });
}

/// False, and logged, when `load` fails.
Task<bool> TryLoadScene(Task<> load) {
    try {
        co_await load;
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("The scene cannot be loaded: {}", error.what());
        co_return false;
    }
}

}  // namespace

Ref<TransitionManager> TransitionManager::Instance() {
    return Shared<RegisteredManager>().instance;
}

void TransitionManager::Describe(Fields& fields) {
    fields.Required("transitionTemplate", transitionTemplate);
    fields.Required("fallbackScene", fallbackScene);
}

void TransitionManager::OnCreate() {
    // A second manager stays unregistered and gets no overlay; the first keeps serving Instance.
    if (Instance()) {
        Log::Warning("More than one instance of TransitionManager!");
        return;
    }
    Shared<RegisteredManager>().instance = this;
    Object().KeepAcrossScenes();
    // As a child of the kept object, the overlay outlives the scene change that it hides.
    _overlay =
        Instantiate(transitionTemplate, {.parent = &Object()}).Get<SceneLoadModule::TransitionSystem::Transition>();
}

void TransitionManager::Transition(const SceneRef& scene) {
    // Sets the flag and reads its old value in one step, so a second request in the same frame is
    // already dropped.
    if (!std::exchange(_isBusy, true)) Start(Play(scene), WhileEnabled());
}

void TransitionManager::Transition(const std::string& sceneName, float startDelay) {
    if (!std::exchange(_isBusy, true)) Start(Play(sceneName, startDelay), WhileEnabled());
}

TaskHandle TransitionManager::Finish() {
    // Repeated calls while the screen is being uncovered share one run and get the same handle.
    if (_isActive && !_finishing.IsRunning()) _finishing = Start(Uncover(), WhileEnabled());
    return _finishing;
}

Task<> TransitionManager::Play(SceneRef scene) {
    _isActive = true;
    co_await Cover();
    if (co_await TryLoadScene(AssetSceneLoader::LoadScene(scene))) co_return;
    // The fallback goes by name, and uncovers by itself.
    _isActive = false;
    co_await FallBack(scene.Id());
}

// The name is taken by value because the task outlives the caller's string.
Task<> TransitionManager::Play(std::string sceneName, float startDelay) {
    if (startDelay > 0) co_await Delay(startDelay);
    co_await Cover();
    // An empty name skips the load and goes straight to uncovering.
    if (sceneName.empty() || co_await TryLoadScene(LoadSceneAndResources(sceneName))) co_return co_await Uncover();
    co_await FallBack(std::move(sceneName));
}

// A failed load leaves the running scene in place, but without the windows that went at the cut point: so the
// fallback is loaded afresh even when it is the running scene.
Task<> TransitionManager::FallBack(std::string failedScene) {
    // When the fallback itself is what failed, it is not tried a second time.
    if (failedScene == fallbackScene || !co_await TryLoadScene(LoadSceneAndResources(fallbackScene))) {
        Log::Error("There is no scene to go on in, and the game ends");
        World::Current().RequestQuit(1);
        co_return;
    }
    co_await Uncover();
    // Raised after Uncover has cleared `_isBusy`, so a listener may start a new transition.
    onLoadFailed.Raise(failedScene);
}

Task<> TransitionManager::Cover() {
    onTransitionBegin.Raise();
    co_await _overlay->InPlay();
    onCutPoint.Raise();
}

Task<> TransitionManager::Uncover() {
    co_await _overlay->OutPlay();
    // `_isBusy` is still set here, so a transition requested by a listener of this event is
    // dropped.
    onTransitionEnd.Raise();
    _overlay->Disable();
    _isBusy = false;
    _isActive = false;
}

}  // namespace Cragspire::SceneLoader
