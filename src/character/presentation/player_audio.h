#pragma once

#include "core/game.h"
#include "engine/audio/audio_source.h"

namespace MOSSGATE::StrideKit {

class Player;

/// Plays the sounds of a character's moves.
class PlayerAudio : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    /// One of `clips`, in place of whatever is playing.
    void PlayRandom(const std::vector<SoundClip>& clips);
    void Play(const SoundClip& clip, bool stopPrevious);

private:
    void ListenToMoves(Player& player);
    void ListenToRails(Player& player);
    void ListenToPause();

    std::vector<SoundClip> jump, hurt, attack, lift, maneuver;
    SoundClip spin, pickUp, drop, airDive, stompSpin, stompLanding, ledgeGrabbing, dash, startRailGrind;
    Ref<AudioSource> m_audio;
    Random _random;
};

}  // namespace MOSSGATE::StrideKit
