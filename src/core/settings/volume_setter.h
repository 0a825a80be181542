#pragma once

#include "core/contracts/save_load.h"
#include "engine/audio/audio_source.h"

namespace Cragspire::Settings {

/// Keeps an audio source at a volume setting, and silent while the game is muted.
class VolumeSetter : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);
    void OnEnable() override;

private:
    static constexpr float DefaultVolume = 1;

    void Apply();

    Ref<AudioSource> _audioSource;
    std::string _settingsKey;
    Save::ISaveLoad* _saveLoad = nullptr;
};

}  // namespace Cragspire::Settings

namespace Cragspire {

/// Switches the audio listener off while the game is muted.
class ListenerSetter : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<AudioListener> _audioListener;
};

}  // namespace Cragspire
