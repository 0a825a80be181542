/*
 * Starts sounds and animation when an interface object is enabled. StarsAnimation plays its notes
 * from a task that ends if the object is disabled, so the remaining notes are dropped.
 */
#include "core/widgets/on_enable.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"

namespace Cragspire::UI {

void DoOnEnable::Describe(Fields& fields) {
    fields("_event", _event);
}

void PlaySoundOnEnable::Describe(Fields& fields) {
    fields.Required("_sound", _sound);
}

void PlaySoundOnEnable::OnEnable() {
    Settings::SoundHolder::PlayOneShot(_sound);
}

void StarsAnimation::Describe(Fields& fields) {
    fields("_soundTime", _soundTime);
    fields.Required("_animator", _animator);
    fields.Required("_clip", _clip);
    fields.Required("_soundSource", _soundSource);
}

void StarsAnimation::OnEnable() {
    _animator->Play("Stars");
    Start(PlaySound(), WhileEnabled());
}

Task<> StarsAnimation::PlaySound() {
    for (const float pitch : std::array{0.8F, 0.9F, 1.0F}) {
        _soundSource->pitch = pitch;
        // Converts milliseconds to seconds: at 300, the notes fall about 0.3, 0.6 and 0.9 seconds
        // after enabling.
        co_await Delay(_soundTime / 1000);
        _soundSource->PlayOneShot(_clip);
    }
}

}  // namespace Cragspire::UI
