/*
 * Two switches for what the screen shows. One flips the interface controllers and the main
 * camera's UI layer together at a key press, and the other sends a request for the controls
 * whenever it is enabled or disabled.
 */
#include "levels/hud/interface_switches.h"

#include "core/contracts/interface_controller.h"
#include "engine/content/fields.h"
#include "engine/render/cameras/camera.h"

namespace Cragspire::UI {

void HideInterface::Construct(Input::PlayerInputSystem& inputSystem) {
    _inputSystem = &inputSystem;
    Object().KeepAcrossScenes();
}

void HideInterface::Update() {
    if (!_inputSystem || !_inputSystem->Global.HideInterface.GetButton()) return;
    _isHidden = !_isHidden;
    // Inactive controllers count too, or one that was switched off could not be found to be shown
    // again.
    for (IInterfaceController* controller : World::Current().FindAll<IInterfaceController>(Include::Inactive)) {
        _isHidden ? controller->HideAll() : controller->Show();
    }
    if (Camera* camera = Camera::Main()) {
        const int layer = LayerNamed("UI");
        camera->cullingMask = _isHidden ? camera->cullingMask.Without(layer) : camera->cullingMask.With(layer);
    }
}

}  // namespace Cragspire::UI

namespace Cragspire::UI::Levels {

void DisableUIOnEnable::Describe(Fields& fields) {
    fields("_skipDisable", _skipDisable);
    fields.Inject(_uiRequest);
}

void DisableUIOnEnable::OnEnable() {
    if (_uiRequest) _uiRequest->SetActive(false, false);
}

void DisableUIOnEnable::OnDisable() {
    // `_skipDisable` holds back only this second request, not the one in `OnEnable`.
    if (_uiRequest && !_skipDisable) _uiRequest->SetActive(false, true);
}

}  // namespace Cragspire::UI::Levels
