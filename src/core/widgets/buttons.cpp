/*
 * Gives each button component its reaction to a click. The base class subscribes to the button at
 * creation and calls the OnClick override of the derived class.
 */
#include "core/widgets/buttons.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/platform/application.h"

namespace Cragspire::UI {

void ButtonAction::Describe(Fields& fields) {
    fields.Required("_button", _button);
}

void ButtonSoundClick::Describe(Fields& fields) {
    // The base reads `_button`, which OnCreate dereferences, so an override that left this call
    // out would break the subscription.
    ButtonAction::Describe(fields);
    fields.Required("_clip", _clip);
}

void ButtonSoundClick::OnClick() {
    Settings::SoundHolder::PlayOneShot(_clip);
}

void ButtonUrl::Describe(Fields& fields) {
    ButtonAction::Describe(fields);
    fields.Required("_link", _link);
}

void ButtonUrl::OnClick() {
    Shared<Application>().OpenUrl(_link);
}

void SaveButton::Describe(Fields& fields) {
    ButtonAction::Describe(fields);
    fields.Inject(_saveLoad);
}

}  // namespace Cragspire::UI

namespace Cragspire {

void ButtonParentDisable::Describe(Fields& fields) {
    ButtonAction::Describe(fields);
    fields.Required("_child", _child);
}

void ButtonParentDisable::OnClick() {
    // A child at the root of the scene has no parent, and the click then does nothing.
    if (SceneObject* parent = _child->Parent()) parent->SetActive(false);
}

}  // namespace Cragspire
