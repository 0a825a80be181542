/*
 * Carries the stored volume and the mute state over to audio components. Each event that
 * VolumeSetter hears leads to Apply, which reads both values afresh instead of using what the
 * event carries. ListenerSetter needs no store and follows the mute state alone.
 */
#include "core/settings/volume_setter.h"

#include "core/settings/global_settings.h"
#include "engine/content/fields.h"

namespace Cragspire::Settings {

void VolumeSetter::Describe(Fields& fields) {
    fields.Required("_audioSource", _audioSource);
    fields.Required("_settingsKey", _settingsKey);
}

void VolumeSetter::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    saveLoad.WhenReady(this, [this] { Apply(); });
}

void VolumeSetter::OnEnable() {
    // The subscriptions below last only while this is enabled, so changes made in the meantime are
    // caught up here.
    Apply();
    GlobalSettings::OnSettingsChanged().Subscribe(WhileEnabled(), [this](const std::string& key) {
        if (key == _settingsKey) Apply();
    });
    GlobalSettings::OnMuteSound().Subscribe(WhileEnabled(), [this](bool) { Apply(); });
}

void VolumeSetter::Apply() {
    if (!_audioSource) return;
    _audioSource->mute = GlobalSettings::IsMuted();
    // Until Construct has supplied the store, only the mute applies. A stored 1.5 plays at 1.
    if (_saveLoad) _audioSource->volume = std::clamp(_saveLoad->Load(_settingsKey, DefaultVolume), 0.0F, 1.0F);
}

}  // namespace Cragspire::Settings

namespace Cragspire {

void ListenerSetter::Describe(Fields& fields) {
    fields.Required("_audioListener", _audioListener);
}

void ListenerSetter::OnEnable() {
    const auto apply = [this](bool isMuted) { _audioListener->SetEnabled(!isMuted); };
    Settings::GlobalSettings::OnMuteSound().Subscribe(WhileEnabled(), apply);
    apply(Settings::GlobalSettings::IsMuted());
}

}  // namespace Cragspire
