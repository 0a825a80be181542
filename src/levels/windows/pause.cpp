/*
 * Carries pause requests from the input interface to the game state, and the state's changes back
 * to the interface. The window's continue button changes the same state, so the interface follows
 * it without a link between the two.
 */
#include "levels/windows/pause.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels {

void PauseController::Construct(IInputUiRequest& inputUiRequest, IGameState& gameState) {
    inputUiRequest.OnPauseRequest.Subscribe(this, [level = Ref(gameState)] { level->Pause(true); });
    inputUiRequest.OnResumeRequest.Subscribe(this, [level = Ref(gameState)] { level->Pause(false); });
    // The interface is set from the state's event and not from the requests, so it also follows a
    // pause that came from elsewhere.
    gameState.OnPauseChanged.Subscribe(this, [hud = Ref(inputUiRequest)](bool isPaused) { hud->SetState(isPaused); });
}

void PauseWindow::Describe(Fields& fields) {
    LeavingWindow::Describe(fields);
    fields.Required("_continueButton", _continueButton);
}

void PauseWindow::OnEnable() {
    // Connects the menu button, which the base class owns.
    LeavingWindow::OnEnable();
    _continueButton->OnClick.Subscribe(WhileEnabled(), [this] { GameState().Pause(false); });
}

}  // namespace Cragspire::Levels
