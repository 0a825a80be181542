/*
 * Routes the static sound calls through one shared record, which Construct fills with the holder
 * and the audio source on its object. Plain one-shots play on that source. Positional sounds each
 * get a new source, instantiated from the holder's template through its container and destroyed
 * after the clip's length or the given playtime. Until Construct has run, the record is empty and
 * these calls play nothing.
 */
#include "core/settings/sound_holder.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/injection/container.h"
#include "engine/ui/ui_system.h"

namespace Cragspire::Settings {
namespace {

struct CurrentSoundHolder {
    Ref<SoundHolder> holder;
    Ref<AudioSource> source;
};

Task<> DestroyAfter(SceneObject& object, float seconds) {
    co_await Delay(seconds);
    object.Destroy();
}

void PlayThenDestroy(AudioSource* source, const SoundClip& clip, bool loop, float seconds) {
    if (!source) return;
    source->clip = clip;
    source->loop = loop;
    source->Play();
    // A looped clip has no end of its own, so this wait is what stops it: at normal speed, a 5
    // second clip with a playtime of 12 is cut off 2 seconds into its third pass.
    source->Start(DestroyAfter(source->Object(), seconds));
}

}  // namespace

AudioSource* SoundHolder::SoundSource() {
    return Shared<CurrentSoundHolder>().source.Get();
}

void SoundHolder::PlayOneShot(const SoundClip& clip, float volume) {
    if (AudioSource* source = SoundSource()) source->PlayOneShot(clip, volume);
}

void SoundHolder::PlayOneShotDistance(Vec3 position, const SoundClip& clip) {
    if (clip) PlayThenDestroy(SpawnDistanceSource({.position = position}), clip, /*loop=*/false, LengthOf(clip));
}

void SoundHolder::PlayOneShotDistanceLooped(SceneObject& parent, const SoundClip& clip, float playtime) {
    if (clip)
        PlayThenDestroy(SpawnDistanceSource({.parent = &parent, .position = parent.Position()}), clip, /*loop=*/true,
                        playtime);
}

AudioSource* SoundHolder::SpawnDistanceSource(const Placement& placement) {
    const Ref<SoundHolder> holder = Shared<CurrentSoundHolder>().holder;
    if (!holder || !holder->_container) return nullptr;
    // Always injected, so that its volume follows the settings.
    return &holder->_container->Instantiate(holder->_distancedSource, placement).Get<AudioSource>();
}

void SoundHolder::Describe(Fields& fields) {
    fields.Required("_distancedSource", _distancedSource);
}

void SoundHolder::Construct(Container& container) {
    Object().KeepAcrossScenes();
    _container = container;
    // A holder constructed later replaces this record, and the static calls then go to the new
    // one.
    Shared<CurrentSoundHolder>() = {this, Object().Get<AudioSource>()};
    Shared<UiSystem>().OnSound.Subscribe(this, [](const SoundClip& clip) { PlayOneShot(clip); });
}

}  // namespace Cragspire::Settings
