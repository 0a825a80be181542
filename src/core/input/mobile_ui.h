#pragma once

#include "core/input/player_input_system.h"
#include "engine/ui/button.h"

namespace Cragspire::Input {

enum class TypeButton { Jump, Run, Pause };

/// An on-screen button. While it is enabled it is the only source of its action.
class InputButton : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;
    void Construct(PlayerInputSystem& playerInput);
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    TypeButton _typeButton = TypeButton::Jump;
    Input* _action = nullptr;  ///< Null until injected, which may be after it is enabled.
};

/// The touch layout's controls and pause button.
class MobileUI : public Component {
public:
    Event<> OnPauseRequest;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SetActive(bool isActive, bool enablePause);
    /// While blocked, `SetActive` hides the controls.
    void BlockPause(bool state) { _blockPause = state; }

private:
    Ref<Button> _pauseRequest;
    Ref<SceneObject> _mobileUIControls;
    Ref<SceneObject> _pauseTransform;
    bool _blockPause = false;
};

}  // namespace Cragspire::Input
