#pragma once

#include "core/game.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

// What happens each time a piece of interface is shown.
namespace Cragspire::UI {

/// Raises a scene event.
class DoOnEnable final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { _event.Raise(); }

private:
    Event<> _event;
};

/// Plays a clip on the shared source.
class PlaySoundOnEnable final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    SoundClip _sound;
};

/// Plays the state "Stars" to three rising notes.
class StarsAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    Task<> PlaySound();

private:
    float _soundTime = 300;  ///< Milliseconds before each note.
    Ref<Animator> _animator;
    SoundClip _clip;
    Ref<AudioSource> _soundSource;
};

}  // namespace Cragspire::UI
