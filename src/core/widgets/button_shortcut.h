#pragma once

#include <optional>

#include "core/input/player_input_system.h"

namespace Engine {
class Button;
}

namespace Cragspire::UI {

/// Presses a HUD button with a key in the desktop layout, where during play the cursor only looks and cannot reach it.
class ButtonShortcut final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _key.emplace(_action); }
    void Update() override;

private:
    Ref<Button> _button;
    std::string _action;  ///< The input action that presses it.
    Input::PlayerInputSystem* _playerInput = nullptr;
    std::optional<Input::Input> _key;
};

}  // namespace Cragspire::UI
