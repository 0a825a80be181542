/*
 * Keeps a list of voices and moves them along by the game's clock, so what is playing is known
 * without asking a device. Calls from the components change the list during the frame. Advance
 * ages the voices at the start of a frame and drops the finished ones; TellDevice at its end sends
 * the device what is new or different, using the `sent` copy in each voice to tell. Stops alone
 * reach the device at once.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "engine/render/cameras/camera.h"

namespace Engine {
namespace {

/// At a pitch of zero a sound would never end.
constexpr float LowestPitch = 0.05F;

}  // namespace

AudioSystem::AudioSystem(World& world) {
    _voices.reserve(64);
    world.Hooks.OnFrameBegin.Subscribe(this, [this] { Advance(Time().UnscaledDelta()); });
    world.Hooks.OnFrameEnd.Subscribe(this, &AudioSystem::TellDevice);
    world.OnBackgroundChanged.Subscribe(this, [this](bool isInBackground) {
        if (_device) _device->SetSuspended(isInBackground);
    });
}

const std::shared_ptr<const AudioClip>& AudioSystem::Load(const SoundClip& sound) {
    if (const auto found = _clips.find(sound.Id()); found != _clips.end()) return found->second;
    // Built before the map is touched, so a clip that fails to load leaves no entry.
    auto clip = std::make_shared<const AudioClip>(sound.Id(), GetContent().Read(sound));
    return _clips[sound.Id()] = std::move(clip);
}

void AudioSystem::PlayOwnClip(AudioSource& source) {
    const auto isOwn = [&](const Voice& voice) { return voice.source == &source && !voice.isOneShot; };
    const auto own = std::ranges::find_if(_voices, isOwn);
    // Only a paused voice of the same clip is resumed, and the source's paused one-shots with it;
    // otherwise the clip starts again.
    if (own != _voices.end() && own->paused && own->clip->Id() == source.clip.Id()) return SetPaused(source, false);
    StopIf(isOwn);
    Begin(source, source.clip, /*isOneShot=*/false, 1);
}

void AudioSystem::PlayOneShot(AudioSource& source, const SoundClip& sound, float volumeScale) {
    Begin(source, sound, /*isOneShot=*/true, volumeScale);
}

void AudioSystem::Begin(AudioSource& source, const SoundClip& sound, bool isOneShot, float volumeScale) {
    // Not `IsActiveAndEnabled`: a neighbour may play a sound as it is created, before the source's turn to be enabled.
    if (!sound || !source.IsEnabled() || !source.Object().IsActiveInHierarchy()) return;
    _voices.push_back({++_lastId, source, Load(sound), isOneShot, std::max(volumeScale, 0.0F)});
    OnPlayed.Raise(sound.Id());
}

template <class Predicate>
void AudioSystem::StopIf(Predicate shouldStop) {
    std::erase_if(_voices, [&](const Voice& voice) {
        if (!shouldStop(voice)) return false;
        // A voice that began and ended within one frame was never sent, so the device need not
        // hear of it.
        if (voice.sent) _device->Stop(voice.id);
        return true;
    });
}

void AudioSystem::Stop(const AudioSource& source) {
    StopIf([&](const Voice& voice) { return voice.source == &source; });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : _voices) {
        if (voice.source == &source) voice.paused = paused;
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

std::vector<std::string> AudioSystem::Playing() const {
    std::vector<std::string> ids;
    for (const Voice& voice : _voices) {
        if (!voice.paused) ids.push_back(voice.clip->Id());
    }
    return ids;
}

void AudioSystem::AddListener(AudioListener& listener) {
    std::erase_if(_listeners, [&](const Ref<AudioListener>& other) { return !other || other == &listener; });
    _listeners.emplace_back(listener);
}

void AudioSystem::Advance(float seconds) {
    // First, because the loop below reads each voice's source.
    StopIf([](const Voice& voice) { return !voice.source; });
    for (Voice& voice : _voices) {
        if (!voice.paused) voice.played += seconds * std::max(voice.source->pitch, LowestPitch);
        // Keeps the overshoot: 2.1 s into a 2 s clip becomes 0.1 s, so a looping voice never
        // reaches the end.
        if (voice.Loops()) voice.played = std::fmod(voice.played, voice.clip->Length());
    }
    // The device lags a little behind, so it is left to play the tail out.
    std::erase_if(_voices, [this](const Voice& voice) {
        if (voice.played < voice.clip->Length()) return false;
        // If looping was switched off since the device last heard, it would repeat the clip for
        // ever.
        if (voice.sent && voice.sent->loop) _device->Stop(voice.id);
        return true;
    });
}

/// Once a frame, so that a sound starts with the volume and place that it was given after `Play`.
void AudioSystem::TellDevice() {
    if (!_device) return;
    const Pose* ears = nullptr;
    bool isSwitchedOff = false;
    for (const Ref<AudioListener>& listener : _listeners) {
        if (listener && listener->IsActiveAndEnabled()) ears = &listener->Object().WorldPose();
        isSwitchedOff |= listener && !listener->IsEnabled();
    }
    // A listener that is enabled but on an inactive object does not by itself silence the game;
    // the main camera takes over.
    const bool isDeaf = !ears && isSwitchedOff;
    if (const Camera* camera = ears ? nullptr : Camera::Main()) ears = &camera->Object().WorldPose();

    for (Voice& voice : _voices) {
        // Its source went during this frame; the next Advance stops the voice.
        if (!voice.source) continue;
        VoiceSettings settings = voice.source->HeardFrom(ears);
        settings.gain *= isDeaf ? 0 : voice.volumeScale;
        // The same floor as in Advance, so that device and clock keep pace.
        settings.pitch = std::max(settings.pitch, LowestPitch);
        // HeardFrom gives the source's loop flag, which a one-shot must not follow.
        settings.loop = voice.Loops();
        settings.paused = voice.paused;
        if (!voice.sent) {
            _device->Start(voice.id, voice.clip, settings);
        } else if (settings != *voice.sent) {
            _device->Change(voice.id, settings);
        }
        voice.sent = settings;
    }
    _device->Update();
}

}  // namespace Engine
