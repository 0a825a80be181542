/*
 * Each frame in the desktop layout, a press of the pause action raises a pause or a resume
 * request; `_isPaused` picks which, and only `SetState` changes it.
 */
#include "core/input/pc_ui.h"

#include "core/boot/full_load.h"
#include "engine/content/fields.h"

namespace Cragspire::UI {

void PCUI::Describe(Fields& fields) {
    fields("_visualTransform", _visualTransform);
    fields("_pauseTransform", _pauseTransform);
    fields.Inject(_playerInput);
    fields.Operation("TogglePause", this, &PCUI::TogglePause);
}

void PCUI::OnCreate() {
    Object().KeepAcrossScenes();
    if (_visualTransform) _visualTransform->SetActive(false);
}

void PCUI::Update() {
    if (FullLoad::IsPC() && _playerInput && _playerInput->Global.GamePause.GetButton()) TogglePause();
}

void PCUI::SetActive(bool isActive, bool enablePause) {
    // `enablePause` alone keeps the pause object on: (false, true) shows it while the hints go.
    if (_pauseTransform) _pauseTransform->SetActive(isActive || enablePause);
    if (_visualTransform && !_blockPause) _visualTransform->SetActive(isActive);
}

}  // namespace Cragspire::UI
