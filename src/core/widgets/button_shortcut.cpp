#include "core/widgets/button_shortcut.h"

#include "core/boot/full_load.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace Cragspire::UI {

void ButtonShortcut::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_action", _action);
    fields.Inject(_playerInput);
}

void ButtonShortcut::Update() {
    // Only while the player has control: a window or the pause holds the keys for itself.
    if (!FullLoad::IsPC() || !_playerInput->Gameplay.IsEnabled() || !_key->GetButton()) return;
    _button->Click();
}

}  // namespace Cragspire::UI
