/*
 * Holds two small views of the night hunt. The message window sends its button's click to the game
 * state as LevelUnlockedMessage(false), and the card shows either its button or its lock.
 */
#include "special_levels/figures/night_hunt_views.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Cragspire::UI::Levels {

void DivududLevelUnlockedMessageWindow::Describe(Fields& fields) {
    fields.Required("_okButton", _okButton);
}

void DivududLevelUnlockedMessageWindow::Construct(Cragspire::Levels::IGameState& gameState) {
    _gameState = dynamic_cast<Cragspire::Levels::IDivududGameState*>(&gameState);
}

void DivududLevelUnlockedMessageWindow::OnEnable() {
    _okButton->OnClick.Subscribe(WhileEnabled(), [this] {
        if (_gameState) _gameState->LevelUnlockedMessage(false);
    });
}

void ManiacItemEnabler::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_lock", _lock);
}

void ManiacItemEnabler::OnEnable() {
    // Read only on enabling: if the figure is taken while the card is shown, the card changes the
    // next time it is enabled.
    const bool isOpen = Cragspire::Levels::BlackZudida::HasTaken();
    _button->Object().SetActive(isOpen);
    _lock->Object().SetActive(!isOpen);
}

}  // namespace Cragspire::UI::Levels
