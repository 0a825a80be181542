/*
 * Passes what the player does in the end windows on to the injected game state, which then starts
 * the level again.
 */
#include "special_levels/dont_move/dont_move_windows.h"

#include "engine/content/fields.h"
#include "special_levels/dont_move/dont_move_state.h"

namespace Cragspire::UI::Levels::DontMove {

void EndDontMoveWindow::Describe(Fields& fields) {
    fields.Inject(_gameState);
    fields.Inject(_rateUsRequest);
}

void EndDontMoveWindow::OnEnable() {
    // Switching the object off leads to OnDisable, and the call to StayOnLevel is made there.
    if (!_rateUsRequest || !_rateUsRequest->IsAvailable()) Object().SetActive(false);
}

void EndDontMoveWindow::OnDisable() {
    if (!IsDying()) _gameState->StayOnLevel();
}

void GameOverDontMove::Describe(Fields& fields) {
    fields.Required("_stayOnLevelButton", _stayOnLevelButton);
    fields.Inject(_gameState);
}

void GameOverDontMove::OnEnable() {
    // The subscription ends with the enabled period, so reopening the window does not stack up
    // handlers.
    _stayOnLevelButton->OnClick.Subscribe(WhileEnabled(), [this] { _gameState->Restart(); });
}

}  // namespace Cragspire::UI::Levels::DontMove

namespace Cragspire::Levels::DontMove {

void DontMoveBotManager::Describe(Fields& fields) {
    fields.Inject(_dontMoveState);
}

}  // namespace Cragspire::Levels::DontMove
