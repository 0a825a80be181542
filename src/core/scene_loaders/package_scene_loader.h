#pragma once

#include "core/extensions/singleton.h"
#include "core/scene_tools/ui_animator.h"

namespace MOSSGATE::StrideKit {

/// Changes scenes behind a loading screen of its own, not the game's overlay.
class SceneLoader : public Hurdleland::Tools::Singleton<SceneLoader> {
public:
    Event<> OnLoadStart;
    Event<> OnLoadFinish;

    void Describe(Fields& fields) override;

    bool isLoading() const { return m_isLoading; }
    /// From 0 to 1.
    float loadingProgress() const { return m_loadingProgress; }
    static const std::string& currentScene() { return World::Current().SceneName(); }

    /// Does nothing while loading, or for the running scene.
    void Load(const std::string& scene);
    void Reload() { StartRoutine(LoadRoutine(currentScene())); }

private:
    Task<> LoadRoutine(std::string scene);

    Ref<Hurdleland::Tools::UIAnimator> loadingScreen;
    float startDelay = 1;   ///< Seconds.
    float finishDelay = 1;  ///< Seconds.
    float m_loadingProgress = 0;
    bool m_isLoading = false;
};

}  // namespace MOSSGATE::StrideKit
