/*
 * Gives a window its way out to the main menu, by way of an advertisement when the game state asks
 * for one.
 */
#include "levels/windows/leaving_window.h"

#include "core/transitions/transition_manager.h"
#include "engine/content/fields.h"

namespace Cragspire::UI::Levels {

void LeavingWindow::Describe(Fields& fields) {
    fields.Required("_toMenuButton", _toMenuButton);
    fields.Required("_mainMenuReference", _mainMenuReference);
    fields.Inject(_gameState);
    fields.Inject(_ad);
}

void LeavingWindow::OnEnable() {
    // A derived window that overrides `OnEnable` must call this one, or its menu button does
    // nothing.
    _toMenuButton->OnClick.Subscribe(WhileEnabled(), [this] { OnMenuClick(); });
}

void LeavingWindow::OnMenuClick() const {
    // The advertisement's end is not awaited: the transition is requested straight after.
    if (_gameState->NeedToShowAd()) _ad->ShowAd(Ad::AdType::Interstitial, false);
    SceneLoader::TransitionManager::Instance()->Transition(_mainMenuReference);
}

}  // namespace Cragspire::UI::Levels
