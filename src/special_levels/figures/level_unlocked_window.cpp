/*
 * Passes the click on the message's button to the level as LevelUnlockedMessage(false), through
 * the game state that Construct received.
 */
#include "special_levels/figures/level_unlocked_window.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace Cragspire::UI::Levels {

void DivududLevelUnlockedMessageWindow::Describe(Fields& fields) {
    fields.Required("_okButton", _okButton);
}

void DivududLevelUnlockedMessageWindow::Construct(Cragspire::Levels::IGameState& gameState) {
    // The cast gives null for any other kind of game state, which the click handler tests for.
    _gameState = dynamic_cast<Cragspire::Levels::IDivududGameState*>(&gameState);
}

void DivududLevelUnlockedMessageWindow::OnEnable() {
    _okButton->OnClick.Subscribe(WhileEnabled(), [this] {
        if (_gameState) _gameState->LevelUnlockedMessage(false);
    });
}

}  // namespace Cragspire::UI::Levels
