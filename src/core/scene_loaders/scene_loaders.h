#pragma once

#include "core/contracts/remote_data.h"

namespace Cragspire::Scene {

/// Starts a transition to its scene as soon as it is enabled.
class SceneLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Request(); }
    /// Asks again, for a manager that was created after this.
    void OnStart() override { StartRoutine(RequestNextFrame()); }

private:
    void Request() const;
    Task<> RequestNextFrame() const;

    SceneRef _sceneReference;
    bool _useOnEnable = false;
};

}  // namespace Cragspire::Scene

namespace Cragspire {

/// Loads one of two scenes by an A-B flag, without the overlay.
class AbSceneLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Start(Load()); }

private:
    Task<> Load();

    SceneRef _sceneA;
    SceneRef _sceneB;
    std::string _testKey;
    bool _delayed = false;  ///< Load at the very end of the frame.
    float _timeLimit = 10;  ///< Seconds to wait for the values before taking scene A.
    Services::IRemoteTestData* _testData = nullptr;
};

}  // namespace Cragspire

namespace Hurdleland {

/// Changes scenes by name from anywhere, and reports the overlay's steps.
class SceneLoader : public Component {
public:
    /// The screen is covered.
    Event<> OnInitialize;
    Event<> OnStartLoading;

    static Ref<SceneLoader> Instance() { return Shared<Slot>().instance; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    /// A delay of 0 means the usual one; a negative one means none.
    void LoadScene(const std::string& name, float delay) const;
    /// Without the overlay.
    void LoadScenePassthrough(const std::string& name) const;

private:
    struct Slot {
        Ref<SceneLoader> instance;
    };

    float _startDelay = 0.2F;  ///< Seconds.
};

}  // namespace Hurdleland
