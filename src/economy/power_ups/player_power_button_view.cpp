/*
 * Draws a power-up's button in one of three looks, off, on or cooling down, and passes clicks on
 * as an event. State changes go through SetLook, which sets the parts together so that none stays
 * behind from the last look, while ShowTimer only updates the countdown. Construct wires the
 * click, hides the button and stores what ShowShop needs, so it has to run first.
 */
#include "economy/power_ups/player_power_button_view.h"

#include "core/boot/full_load.h"
#include "core/extensions/object_extensions.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Cragspire::UI {

void PlayerPowerButtonView::Describe(Fields& fields) {
    fields.Required("_powerId", _powerId);
    fields("_platform", _platform);
    fields("_shopWindowId", _shopWindowId);
    fields.Required("_button", _button);
    fields.Required("_timerText", _timerText);
    fields.Required("_timeImage", _timeImage);
    fields.Required("_inputTransform", _inputTransform);
    fields.Required("_outlineTransform", _outlineTransform);
    fields("_tutorTransform", _tutorTransform);
    fields("_transformsToEnable", _transformsToEnable);
    fields("_transformsToDisable", _transformsToDisable);
    fields.Operation("SetButtonCooldown", this, &PlayerPowerButtonView::SetButtonCooldown);
}

void PlayerPowerButtonView::Construct(IWindowRequest& windowRequest) {
    _windowRequest = windowRequest;
    _button->OnClick.Subscribe(this, [this] { OnBonusActivate.Raise(); });
    // On a PC the click is off, and the key cap shown by SetLook tells how to activate it.
    _button->SetEnabled(!FullLoad::IsPC());
    SetActive(false);
    ShowTutor(false);
}

// Off is pressable without a timer, cooldown has a timer and cannot be pressed, and on takes both
// from the caller.
void PlayerPowerButtonView::SetLook(bool isOn, bool hasTimer, bool isPressable) {
    _button->SetInteractable(isPressable);
    _timerText->Object().SetActive(hasTimer);
    _timeImage->Object().SetActive(hasTimer);
    _outlineTransform->SetActive(isOn);
    _inputTransform->SetActive(isPressable && FullLoad::IsPC());
    SetAllActive(_transformsToEnable, isOn);
    SetAllActive(_transformsToDisable, !isOn);
}

void PlayerPowerButtonView::ShowTimer(int seconds, float fill) {
    _timerText->SetText(std::to_string(seconds));
    _timeImage->SetFill(fill);
}

void PlayerPowerButtonView::ShowTutor(bool isShown) {
    if (_tutorTransform) _tutorTransform->SetActive(isShown);
}

}  // namespace Cragspire::UI
