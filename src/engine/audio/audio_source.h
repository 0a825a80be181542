#pragma once

#include <span>

#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"

namespace Engine {

/// Plays its own clip, and any number of one-shots over it. Disabling it stops them all.
/// Sound runs on unscaled time: a paused game does not pause it.
class AudioSource : public Component {
public:
    SoundClip clip;  ///< What the next `Play` plays.
    float volume = 1;
    float pitch = 1;  ///< 2 is an octave higher and half as long.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  ///< 0 sounds the same everywhere; 1 comes from the object's place.
    float minDistance = 3;   ///< Metres within which it is at full volume.
    float maxDistance = 40;  ///< Metres at which it has faded to nothing.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Starts `clip` from its beginning, or resumes it if it was paused.
    void Play();
    /// An empty `sound` plays nothing.
    void PlayOneShot(const SoundClip& sound, float volumeScale = 1);
    void Stop();
    void Pause();
    void Resume();
    /// Whether its clip or a one-shot is sounding and not paused. The answer is the same with no sound device.
    bool IsPlaying() const;

    /// How it sounds from `listener`, or from its own place if that is null.
    VoiceSettings HeardFrom(const Pose* listener) const;
};

/// The ears. Positional sounds are heard from the one enabled last, or with none from the main camera.
/// Switching the last one off silences the game.
class AudioListener : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
};

/// Seconds; 0 for an empty id.
float LengthOf(const SoundClip& sound);
/// Reads a clip ahead of its first playing, as a component that will play it starts, so that no frame of play waits
/// for a file. An empty id is skipped.
void Preload(const SoundClip& sound);
void Preload(std::span<const SoundClip> sounds);

}  // namespace Engine
