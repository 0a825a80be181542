#pragma once

#include "core/game.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace Cragspire::Services::DebugConsole {

/// A hidden control for testers: enough taps show a field, and the access code typed into it closes both.
class ConsoleRequest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// The game ships no console, so there is nothing to show.
    void ActivateConsole() {}

private:
    static constexpr int NeededTapCount = 10;

    void OnClick();
    void OnTextChanged(const std::string& text);

    std::string _requestCode;
    Ref<Button> _requestButton;
    Ref<TextField> _inputField;
    int _tapCount = 0;
};

}  // namespace Cragspire::Services::DebugConsole
