#pragma once

#include "core/input/player_input_system.h"

namespace Cragspire::UI {

/// The desktop layout's key hints, and its pause key.
class PCUI : public Component {
public:
    Event<> OnPauseRequest;
    Event<> OnResumeRequest;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

    void SetState(bool isPaused) { _isPaused = isPaused; }
    void SetActive(bool isActive, bool enablePause);
    /// While blocked, `SetActive` leaves the hints as they are.
    void BlockPause(bool state) { _blockPause = state; }

private:
    void TogglePause() { (_isPaused ? OnResumeRequest : OnPauseRequest).Raise(); }

    Ref<SceneObject> _visualTransform;
    Ref<SceneObject> _pauseTransform;
    Input::PlayerInputSystem* _playerInput = nullptr;
    bool _isPaused = false;
    bool _blockPause = false;
};

}  // namespace Cragspire::UI
