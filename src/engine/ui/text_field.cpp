/*
 * Follows the interface's selection each frame, turns keys into a new value while selected, and
 * shows it in the label with a bar for a cursor. Edits pass through SetText, which cuts them to
 * length and reports changes.
 */
#include "engine/ui/text_field.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

/// The first `count` characters.
std::string_view Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    while (count-- > 0 && !rest.empty()) PopCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

// Drops the trailing bytes of a UTF-8 sequence and then its lead byte, so a two-byte letter goes
// in one step.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && IsUtf8Continuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("label", _label);
    fields("maxLength", _maxLength);
}

void TextField::Update() {
    SetTyping(IsInteractable() && Shared<UiSystem>().Selected() == &Object());
    if (_isTyping) ReadKeys();
    _label->Format("{}{}", _value, _isTyping ? "|" : "");
}

void TextField::SetText(const std::string& text) {
    const std::string_view kept = Prefix(text, _maxLength);
    // The cut text is compared, so typing into a full field raises no event.
    if (kept == _value) return;
    _value = kept;
    OnValueChanged.Raise(_value);
}

void TextField::SetTyping(bool isTyping) {
    // Only a change is passed on; otherwise every unselected field would switch typing off each
    // frame for the one in use.
    if (std::exchange(_isTyping, isTyping) != isTyping) Shared<InputState>().SetTyping(isTyping);
}

void TextField::ReadKeys() {
    const InputState& input = Shared<InputState>();
    // Typing ends at the next Update, so what was typed in this same frame still counts.
    if (input.WasKeyPressed("Return") || input.WasKeyPressed("Escape")) Shared<UiSystem>().Select(nullptr);
    const bool erases = input.WasKeyTyped("Backspace");
    if (!erases && input.TypedText().empty()) return;

    std::string edited = _value;
    if (erases) EraseLastCharacter(edited);
    SetText(edited + input.TypedText());
}

}  // namespace Engine
