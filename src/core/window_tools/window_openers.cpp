/*
 * Turns player actions and object creation into window requests. A button acts on each click,
 * OnEnableShowWindow acts once at creation, and the trigger zone acts on the first matching
 * collider and then waits for that same collider to leave. The window calls go through the
 * injected IWindowRequest.
 */
#include "core/window_tools/window_openers.h"

#include "core/settings/sound_holder.h"
#include "engine/physics/collider.h"

namespace Hurdleland {

void OpenWindowButton::Describe(Fields& fields) {
    fields.Required("_windowId", _windowId);
    fields.Required("_button", _button);
    fields.Inject(_windowRequest);
}

void OnEnableShowWindow::Describe(Fields& fields) {
    fields.Required("_windowId", _windowId);
    fields.Inject(_windowRequest);
}

void OnEnableShowWindow::OnCreate() {
    Log::Error("Request");
    _windowRequest->OpenWindow(_windowId, Cragspire::WindowType::Single);
}

}  // namespace Hurdleland

namespace Cragspire::UI {

void OpenWindowButton::Describe(Fields& fields) {
    ButtonAction::Describe(fields);
    fields("_openTransform", _openTransform);
    fields("_closeTransform", _closeTransform);
    fields("_windowId", _windowId);
    fields("_clickSound", _clickSound);
    fields("_useWindow", _useWindow);
    fields("_openClose", _openClose);
    fields("_windowType", _windowType);
    fields.Inject(_windowRequest);
}

void OpenWindowButton::OnClick() {
    if (!_useWindow) {
        // Hides before it shows, so an object named in both fields ends up active.
        if (_closeTransform) _closeTransform->SetActive(false);
        if (_openTransform) _openTransform->SetActive(true);
    } else if (_openClose) {
        // In WindowManager a Single close hides every window, whatever `_windowId` says; an
        // Additive one hides just the named window.
        _windowRequest->CloseWindow(_windowId, _windowType);
    } else {
        _windowRequest->OpenWindow(_windowId, _windowType);
    }
    Settings::SoundHolder::PlayOneShot(_clickSound);
}

}  // namespace Cragspire::UI

namespace Cragspire {

void ShowOnTriggerEnter::Describe(Fields& fields) {
    fields("_objectToShow", _objectToShow);
    fields.Required("_layersToEnter", _layersToEnter);
    fields("_useWindow", _useWindow);
    fields("_window", _window);
    fields("_audioClip", _audioClip);
    fields("OnEnter", OnEnter);
    fields.Inject(_windowRequest);
}

void ShowOnTriggerEnter::OnTriggerEnter(Collider& other) {
    // One visitor at a time: if A is inside and B walks in, B is ignored and nothing opens twice.
    if (_enteredObject || !_layersToEnter.Contains(other.Object().Layer())) return;
    if (_useWindow) {
        _windowRequest->OpenWindow(_window, WindowType::Additive);
    } else {
        _objectToShow->SetActive(true);
    }
    Settings::SoundHolder::PlayOneShot(_audioClip);
    _enteredObject = other;
    // Raised last, when the zone already counts as occupied.
    OnEnter.Raise();
}

void ShowOnTriggerEnter::OnTriggerExit(Collider& other) {
    // B leaving while A is still inside does not arm the zone again.
    if (_enteredObject == &other) _enteredObject = nullptr;
}

}  // namespace Cragspire
