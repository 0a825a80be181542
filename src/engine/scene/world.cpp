/*
 * Advances the simulation frame by frame and creates and replaces the objects in it. `Step` fixes
 * the order of input hooks, component callbacks and task phases, and leaves destruction and a
 * requested scene change to the frame's end. `_isInFrame` tells `ActivateScene` whether to swap at
 * once or to leave the scene in `_nextScene` until then. New objects hang below `_top`, and their
 * components wake through the `_waking` stack.
 */
#include "engine/scene/world.h"

#include "engine/base/finally.h"
#include "engine/content/content.h"
#include "engine/content/object_builder.h"
#include "engine/platform/memory_policy.h"

namespace Engine {

World::World(const Registry& registry, WorldSettings settings)
    : _clock(std::move(settings.wallClock), settings.wallStart),
      _random(settings.seed),
      _scheduler(_clock),
      _content(std::make_unique<Content>(registry, settings.contentFolders)) {
    _top._isTop = true;
    // `_top` has no parent to take this from, so it is set by hand; without it no root could
    // become active.
    _top._isActiveInHierarchy = true;
    current = this;
}

World::~World() {
    // Set beforehand, so that `Quit` destroys the objects without raising `OnQuitting`.
    _hasQuit = true;
    Quit();
    _scheduler.CancelAll();
    _content->UnloadAssets();
    _shared.Clear();
    current = nullptr;
}

void World::Step(float seconds) {
    _isInFrame = true;
    _clock.BeginFrame(seconds);
    Hooks.OnFrameBegin.Raise();
    Hooks.OnPointers.Raise();

    StartEnabledComponents();
    while (_clock.NextFixedStep()) {
        _fixedUpdates.Run();
        Hooks.OnFixedStep.Raise();
        _scheduler.Run(TaskPhase::FixedStep);
    }

    _scheduler.Run(TaskPhase::Frame);
    // Repeated before the updates and the late updates, so that a component enabled earlier in the
    // frame gets `OnStart` before them.
    StartEnabledComponents();
    _updates.Run();
    Hooks.OnUpdated.Raise();
    _scheduler.Run(TaskPhase::EndOfUpdate);
    Hooks.OnAnimate.Raise();

    StartEnabledComponents();
    _lateUpdates.Run();
    Hooks.OnLateUpdated.Raise();
    _scheduler.Run(TaskPhase::EndOfFrame);

    DestroyDoomed();
    SwapScenes();
    Hooks.OnFrameEnd.Raise();
    _isInFrame = false;
}

void World::SetInBackground(bool isInBackground) {
    if (std::exchange(_isInBackground, isInBackground) != isInBackground) OnBackgroundChanged.Raise(isInBackground);
}

void World::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) OnFocusChanged.Raise(hasFocus);
}

void World::Quit() {
    if (!std::exchange(_hasQuit, true)) OnQuitting.Raise();
    _nextScene.reset();
    DestroyRoots(/*keptToo=*/false);
    DestroyRoots(/*keptToo=*/true);
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : _top).Adopt(std::make_unique<SceneObject>(std::move(name)));
    RefreshActivation(object);
    return object;
}

SceneObject& World::Instantiate(const Template& source, const Placement& placement,
                                const std::function<void(SceneObject&)>& prepare) {
    SceneObject& object =
        (placement.parent ? *placement.parent : _top).Adopt(ObjectBuilder::BuildTemplate(*_content, source));
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    if (placement.active) object._isActiveSelf = *placement.active;

    const std::vector<Component*> components = object.FindAllInChildren<Component>(Include::Inactive);
    // Declared after `components`, of which it keeps just a span, and so released first. That
    // release, on leaving the function, wakes the components once `prepare` has run.
    const CreationHold hold(components);
    RefreshActivation(object);
    try {
        if (prepare) prepare(object);
    } catch (...) {
        // The hold is released after this handler, so the object must be inactive before its
        // components are woken.
        object.SetActive(false);
        object.Destroy();
        throw;
    }
    return object;
}

LoadedScene World::BuildScene(std::string_view name) {
    return {std::string(name), ObjectBuilder::BuildScene(*_content, SceneRef(name))};
}

void World::ActivateScene(LoadedScene scene) {
    _nextScene = std::move(scene);
    if (!_isInFrame) SwapScenes();
}

// Begun in frame 1, it calls `ActivateScene` in frame 2, the swap comes at that frame's end, and
// it returns in frame 3. A build error is thrown before the first wait.
Task<> World::LoadScene(std::string name) {
    LoadedScene scene = BuildScene(name);
    co_await NextFrame();
    ActivateScene(std::move(scene));
    co_await NextFrame();
}

void World::SwapScenes() {
    if (!_nextScene) return;
    // What the new scene's own start-up asks for waits for the next frame's end.
    const Finally restore([this, wasInFrame = std::exchange(_isInFrame, true)] { _isInFrame = wasInFrame; });
    // Emptied before any callback runs, so a scene that one of them requests stays stored for a
    // later swap.
    LoadedScene scene = *std::exchange(_nextScene, std::nullopt);
    DestroyRoots(/*keptToo=*/false);
    ReturnFreedMemoryAfterTheScene();
    _sceneName = std::move(scene.name);

    const size_t first = _waking.size();
    // All roots get their flags before the one `WakeFrom`, so execution order holds across the
    // whole scene.
    for (auto& root : scene.objects->_children) UpdateActiveFlags(_top.Adopt(std::move(root)));
    WakeFrom(first);
    OnSceneActivated.Raise();
}

}  // namespace Engine
