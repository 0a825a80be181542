/*
 * Switches the HUD between a red lamp, a green lamp and nothing, with the clock shown beside
 * either lamp and hidden together with them.
 */
#include "special_levels/dont_move/dont_move_view.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "special_levels/common/timer.h"

namespace Cragspire::UI::Levels::DontMove {

void DontMoveView::Describe(Fields& fields) {
    fields.Required("_redTransform", _redTransform);
    fields.Required("_greenTransform", _greenTransform);
    fields.Required("_timerText", _timerText);
}

void DontMoveView::Light(bool red, bool green) {
    _redTransform->SetActive(red);
    _greenTransform->SetActive(green);
    _timerText->Object().SetActive(true);
}

void DontMoveView::Hide() {
    _redTransform->SetActive(false);
    _greenTransform->SetActive(false);
    _timerText->Object().SetActive(false);
}

void DontMoveView::UpdateTimer(float timeInSeconds) {
    // Zero and negative times differ: 0 reads "00", while -0.2 empties the text. Positive times go
    // through WholeSeconds.
    if (timeInSeconds <= 0) return _timerText->SetText(timeInSeconds < 0 ? "" : "00");
    _timerText->Format("{}", Cragspire::Levels::DontMove::WholeSeconds(timeInSeconds));
}

}  // namespace Cragspire::UI::Levels::DontMove
