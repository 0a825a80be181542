/*
 * Ties a slider to one stored setting: Construct brings the two into line, and later changes are
 * saved and announced.
 */
#include "core/settings/slider_settings_setter.h"

#include "core/settings/global_settings.h"
#include "engine/content/fields.h"

namespace Cragspire::UI {

void SliderSettingsSetter::Describe(Fields& fields) {
    fields.Required("_slider", _slider);
    fields.Required("_settingsKey", _settingsKey);
}

void SliderSettingsSetter::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    if (float stored = 0; saveLoad.TryLoad(_settingsKey, stored)) {
        _slider->SetValue(stored);
    } else {
        // Nothing is stored yet, so the slider's own starting value becomes the setting.
        OnValueChanged(_slider->Value());
    }
}

void SliderSettingsSetter::OnEnable() {
    _slider->OnValueChanged.Subscribe(WhileEnabled(), [this](float value) { OnValueChanged(value); });
}

void SliderSettingsSetter::OnValueChanged(float value) const {
    // The slider may report a change before Construct has handed over the store.
    if (!_saveLoad) return;
    _saveLoad->Save(_settingsKey, value);
    // Comes after the save, because listeners read the value again from the store.
    Settings::GlobalSettings::Change(_settingsKey);
}

}  // namespace Cragspire::UI
