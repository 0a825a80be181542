/*
 * Counts taps until the text field appears, then compares each change of its text with the code
 * and hides the field and this object on an exact match.
 */
#include "core/menu/console_request.h"

#include "engine/content/fields.h"

namespace Cragspire::Services::DebugConsole {

void ConsoleRequest::Describe(Fields& fields) {
    fields.Required("_requestCode", _requestCode);
    fields.Required("_requestButton", _requestButton);
    fields.Required("_inputField", _inputField);
    fields.Operation("ActivateConsole", this, &ConsoleRequest::ActivateConsole);
}

void ConsoleRequest::OnCreate() {
    _inputField->Object().SetActive(false);
    _requestButton->OnClick.Subscribe(this, &ConsoleRequest::OnClick);
}

void ConsoleRequest::OnClick() {
    // The count is read before it goes up, so the eleventh tap is the first to show the field.
    // Equality keeps the subscription single, though later taps show the field again.
    if (_tapCount == NeededTapCount) _inputField->OnValueChanged.Subscribe(this, &ConsoleRequest::OnTextChanged);
    if (_tapCount >= NeededTapCount) _inputField->Object().SetActive(true);
    ++_tapCount;
}

void ConsoleRequest::OnTextChanged(const std::string& text) {
    if (text != _requestCode) return;
    _inputField->Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace Cragspire::Services::DebugConsole
