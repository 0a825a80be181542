/*
 * Turns touches into input state and shows or hides the touch layout. A button finds its action on
 * injection, claims it while enabled and writes its state from pointer events. The layout object
 * separately raises a pause event and survives scene changes.
 */
#include "core/input/mobile_ui.h"

#include "engine/content/fields.h"

namespace Cragspire::Input {

void InputButton::Describe(Fields& fields) {
    fields.Required("_typeButton", _typeButton);
}

void InputButton::Construct(PlayerInputSystem& playerInput) {
    switch (_typeButton) {
        case TypeButton::Jump: _action = &playerInput.Gameplay.Jump; break;
        case TypeButton::Run: _action = &playerInput.Gameplay.Run; break;
        case TypeButton::Pause: _action = &playerInput.Global.GamePause; break;
    }
    // If enabling came before injection, OnEnable had no action to claim, so it is repeated here.
    if (IsActiveAndEnabled()) OnEnable();
}

void InputButton::OnEnable() {
    if (_action) _action->NeedToOverride = true;
}

void InputButton::OnDisable() {
    if (!_action) return;
    _action->NeedToOverride = false;
    // A button disabled while held may get no pointer-up, which would leave Run switched on.
    if (_typeButton == TypeButton::Run) _action->StateValue = false;
}

void InputButton::OnPointerDown(const Pointer& /*pointer*/) {
    if (_action && _typeButton != TypeButton::Pause) _action->StateValue = true;
}

void InputButton::OnPointerUp(const Pointer& /*pointer*/) {
    if (_action && _typeButton == TypeButton::Run) _action->StateValue = false;
}

void InputButton::OnPointerClick(const Pointer& /*pointer*/) {
    // Pause acts on a completed click, not on the press as Jump and Run do.
    if (_action && _typeButton == TypeButton::Pause) _action->StateValue = true;
}

void MobileUI::Describe(Fields& fields) {
    fields.Required("_pauseRequest", _pauseRequest);
    fields("_mobileUIControls", _mobileUIControls);
    fields("_pauseTransform", _pauseTransform);
}

void MobileUI::OnCreate() {
    Object().KeepAcrossScenes();
    if (_mobileUIControls) _mobileUIControls->SetActive(false);
    _pauseRequest->OnClick.Subscribe(this, [this] { OnPauseRequest.Raise(); });
}

void MobileUI::SetActive(bool isActive, bool enablePause) {
    // Passing false and true leaves the pause button alone on screen. Blocking hides only the
    // controls, and only from the next call on.
    if (_pauseTransform) _pauseTransform->SetActive(isActive || enablePause);
    if (_mobileUIControls) _mobileUIControls->SetActive(isActive && !_blockPause);
}

}  // namespace Cragspire::Input
