#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Engine {

/// Follows every sound on the game's clock, and has a device, if there is one, play along.
class AudioSystem : public Tracked {
public:
    explicit AudioSystem(World& world);

    void SetDevice(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }
    /// Raised with the clip's id as any sound starts.
    Event<const std::string&> OnPlayed;
    /// The ids of the clips that are sounding and not paused, oldest first.
    std::vector<std::string> Playing() const;

    /// Reads and checks a clip the first time, which costs as much as a frame: whoever will play it does that early.
    const std::shared_ptr<const AudioClip>& Load(const SoundClip& sound);
    bool IsLoaded(std::string_view id) const { return _clips.contains(id); }

    // What the components call.
    void PlayOwnClip(AudioSource& source);
    void PlayOneShot(AudioSource& source, const SoundClip& sound, float volumeScale);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    void AddListener(AudioListener& listener);

private:
    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;
        bool paused = false;
        double played = 0;                  ///< Seconds of the clip.
        std::optional<VoiceSettings> sent;  ///< Empty until the device has heard of it.

        bool Loops() const { return !isOneShot && source->loop; }
    };

    void Begin(AudioSource& source, const SoundClip& sound, bool isOneShot, float volumeScale);
    template <class Predicate>
    void StopIf(Predicate shouldStop);
    void Advance(float seconds);
    void TellDevice();

    std::unique_ptr<AudioDevice> _device;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::vector<Voice> _voices;
    std::vector<Ref<AudioListener>> _listeners;  ///< The one enabled last is at the back.
    VoiceId _lastId = 0;
};

}  // namespace Engine
