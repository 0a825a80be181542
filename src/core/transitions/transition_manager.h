#pragma once

#include "core/game.h"

namespace SceneLoadModule::TransitionSystem {
class Transition;
}

namespace Cragspire::SceneLoader {

/// Changes scenes behind an overlay. A request made while a transition runs is dropped. A scene that cannot be loaded
/// gives way to the fallback scene, and with no fallback to go to the game ends.
class TransitionManager : public Component {
public:
    Event<> onTransitionBegin;
    /// The screen is covered, and the load is about to start.
    Event<> onCutPoint;
    Event<> onTransitionEnd;
    /// With the name of a scene that could not be loaded, once the fallback is on the screen.
    Event<const std::string&> onLoadFailed;

    /// Tests false, and throws when used, while there is no manager.
    static Ref<TransitionManager> Instance();

    /// The screen stays covered until the new scene calls `Finish`.
    void Transition(const SceneRef& scene);
    /// Uncovers the screen by itself, once the new scene's resources are loaded.
    void Transition(const std::string& sceneName, float startDelay);
    /// Covers and uncovers the screen without a load.
    void Transition(float startDelay) { Transition(std::string(), startDelay); }
    /// Ends a transition by reference, and does nothing otherwise. The handle may be awaited or dropped.
    TaskHandle Finish();

    /// A transition by reference has begun and not yet finished.
    bool IsActive() const { return _isActive; }
    /// A transition of any kind is running.
    bool IsBusy() const { return _isBusy; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Task<> Play(SceneRef scene);
    Task<> Play(std::string sceneName, float startDelay);
    Task<> Cover();
    Task<> Uncover();
    Task<> FallBack(std::string failedScene);

    Template transitionTemplate;
    std::string fallbackScene;
    Ref<SceneLoadModule::TransitionSystem::Transition> _overlay;
    TaskHandle _finishing;
    bool _isBusy = false;
    bool _isActive = false;
};

}  // namespace Cragspire::SceneLoader
