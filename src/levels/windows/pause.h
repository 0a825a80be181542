#pragma once

#include "core/contracts/input_ui_request.h"
#include "levels/windows/leaving_window.h"

namespace Cragspire::Levels {

/// Joins the pause button and the pause key to the level's manager, which decides what comes of them.
class PauseController final : public Component {
public:
    void Construct(IInputUiRequest& inputUiRequest, IGameState& gameState);
};

class PauseWindow final : public UI::Levels::LeavingWindow {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Button> _continueButton;
};

}  // namespace Cragspire::Levels
