/*
 * Offers three ways to ask for a scene: on being enabled, by an A-B flag, and by name through a
 * shared object that outlasts scenes. Request and LoadScene go through the TransitionManager,
 * while AbSceneLoader and LoadScenePassthrough build and activate the scene themselves.
 */
#include "core/scene_loaders/scene_loaders.h"

#include "core/transitions/transition_manager.h"
#include "engine/content/fields.h"

using Cragspire::SceneLoader::TransitionManager;

namespace Cragspire::Scene {

void SceneLoader::Describe(Fields& fields) {
    fields.Required("_sceneReference", _sceneReference);
    fields("_useOnEnable", _useOnEnable);
}

void SceneLoader::Request() const {
    // With no manager yet the request is dropped, not kept, which is why OnStart asks again a
    // frame later.
    if (const auto manager = TransitionManager::Instance(); manager && _useOnEnable)
        manager->Transition(_sceneReference);
}

Task<> SceneLoader::RequestNextFrame() const {
    co_await NextFrame();
    Request();
}

}  // namespace Cragspire::Scene

namespace Cragspire {

void AbSceneLoader::Describe(Fields& fields) {
    fields.Required("_sceneA", _sceneA);
    fields.Required("_sceneB", _sceneB);
    fields.Required("_testKey", _testKey);
    fields("_delayed", _delayed);
    fields("_timeLimit", _timeLimit);
    fields.Inject(_testData);
}

Task<> AbSceneLoader::Load() {
    co_await NextFrame();
    // Ends with whichever comes first, the values or the limit. While _testData is null the
    // condition stays false, so the whole _timeLimit passes before scene A is taken.
    co_await WhenAny(WaitUntil([this] { return _testData && _testData->IsInit(); }), DelayUnscaled(_timeLimit));
    const bool isTestScene = _testData && _testData->GetData(_testKey, false);
    if (_delayed) co_await EndOfFrame();
    World::Current().ActivateScene(World::Current().BuildScene((isTestScene ? _sceneB : _sceneA).Id()));
}

}  // namespace Cragspire

namespace Hurdleland {

void SceneLoader::Describe(Fields& fields) {
    fields("_startDelay", _startDelay);
}

void SceneLoader::OnCreate() {
    // A later copy removes itself and returns before it can take the slot from the first.
    if (Instance()) {
        Destroy();
        return;
    }
    Shared<Slot>().instance = this;
    Object().KeepAcrossScenes();
}

void SceneLoader::OnStart() {
    // The manager must exist by the time this starts, as it is used untested.
    TransitionManager& manager = *TransitionManager::Instance();
    manager.onCutPoint.Subscribe(this, [this] { OnInitialize.Raise(); });
    manager.onTransitionBegin.Subscribe(this, [this] { OnStartLoading.Raise(); });
}

void SceneLoader::LoadScene(const std::string& name, float delay) const {
    // Only an exact 0 is replaced, by 0.2 unless the content sets another value; -1 goes on to the
    // manager as it is.
    TransitionManager::Instance()->Transition(name, delay == 0 ? _startDelay : delay);
}

void SceneLoader::LoadScenePassthrough(const std::string& name) const {
    World::Current().ActivateScene(World::Current().BuildScene(name));
}

}  // namespace Hurdleland
