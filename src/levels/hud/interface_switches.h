#pragma once

#include "core/contracts/input_ui_request.h"
#include "core/game.h"
#include "core/input/player_input_system.h"

namespace Cragspire::UI {

/// The key that hides the whole interface, and brings it back. There is one, in the boot scene.
class HideInterface final : public Component {
public:
    void Construct(Input::PlayerInputSystem& inputSystem);
    void Update() override;

private:
    Input::PlayerInputSystem* _inputSystem = nullptr;
    bool _isHidden = false;
};

}  // namespace Cragspire::UI

namespace Cragspire::UI::Levels {

/// Hides the on-screen controls and the pause button while it is enabled. Only the pause button comes back after.
class DisableUIOnEnable final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _skipDisable = false;
    Ref<IInputUiRequest> _uiRequest;
};

}  // namespace Cragspire::UI::Levels
