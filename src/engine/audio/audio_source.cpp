/*
 * Connects the audio components to AudioSystem, which holds the playing voices. Play, pause, stop
 * and query calls go to the shared system with the source itself as the key, so a source keeps
 * only its settings. HeardFrom works the other way: the system calls it at the end of a frame to
 * turn those settings and a listener's pose into gain, pitch and pan.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/content/fields.h"

namespace Engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("mute", mute);
    fields("playOnEnable", playOnEnable);
    fields("spatialBlend", spatialBlend);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    // HeardFrom interpolates across this range, so it must not be empty.
    fields.Check("maxDistance", maxDistance > minDistance, "must be above minDistance");
    fields.Operation("Play", this, &AudioSource::Play);
    // A lambda, so that the operation takes the sound alone and the scale keeps its default of 1.
    fields.Operation("PlayOneShot", [this](const SoundClip& sound) { PlayOneShot(sound); });
    fields.Operation("Stop", this, &AudioSource::Stop);
    fields.Operation("Pause", this, &AudioSource::Pause);
    fields.Operation("Resume", this, &AudioSource::Resume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Shared<AudioSystem>().PlayOwnClip(*this);
}

void AudioSource::PlayOneShot(const SoundClip& sound, float volumeScale) {
    Shared<AudioSystem>().PlayOneShot(*this, sound, volumeScale);
}

void AudioSource::Stop() {
    Shared<AudioSystem>().Stop(*this);
}

void AudioSource::Pause() {
    Shared<AudioSystem>().SetPaused(*this, true);
}

void AudioSource::Resume() {
    Shared<AudioSystem>().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    return Shared<AudioSystem>().IsPlaying(*this);
}

VoiceSettings AudioSource::HeardFrom(const Pose* listener) const {
    VoiceSettings heard{.gain = mute ? 0 : Clamp01(volume), .pitch = pitch, .loop = loop};
    if (!listener || spatialBlend <= 0) return heard;

    const Vec3 offset = Object().Position() - listener->position;
    const float distance = Length(offset);
    // With the default distances of 3 and 40, a sound 21.5 m away has a nearness of 0.5, and
    // squaring it leaves a quarter of the gain at full blend.
    const float nearness = 1 - InverseLerp(minDistance, maxDistance, distance);
    heard.gain *= Lerp(1.0F, nearness * nearness, spatialBlend);
    // Close by, the direction swings wildly with every step, so the sound drifts to the middle.
    heard.pan =
        Clamp01(spatialBlend) * Dot(offset, listener->rotation * Axis::Right) / std::max({distance, minDistance, 1.0F});
    return heard;
}

void AudioListener::OnCreate() {
    Shared<AudioSystem>().AddListener(*this);
}

void AudioListener::OnEnable() {
    // Adding it again moves it to the back of the list, which makes it the one that is heard.
    Shared<AudioSystem>().AddListener(*this);
}

float LengthOf(const SoundClip& sound) {
    return sound ? Shared<AudioSystem>().Load(sound)->Length() : 0;
}

void Preload(const SoundClip& sound) {
    if (sound) Shared<AudioSystem>().Load(sound);
}

void Preload(std::span<const SoundClip> sounds) {
    for (const SoundClip& sound : sounds) Preload(sound);
}

}  // namespace Engine
