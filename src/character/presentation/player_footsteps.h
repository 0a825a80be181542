#pragma once

#include "core/game.h"
#include "engine/audio/audio_source.h"

namespace MOSSGATE::StrideKit {

class Player;

/// Plays a character's steps and landings, by the tag of the ground.
class PlayerFootsteps : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;

private:
    struct Surface {
        std::string tag;
        std::vector<SoundClip> footsteps;
        std::vector<SoundClip> landings;

        void Describe(Fields& fields);
    };

    bool HasRepeatedTag() const;
    const Surface& GroundSurface() const;
    void Landing();
    void PlayRandomClip(const std::vector<SoundClip>& clips);

    std::vector<Surface> surfaces;
    Surface _defaultSurface;
    float stepOffset = 1.25F;  ///< Metres from one step to the next.
    float footstepVolume = 0.5F;
    Ref<AudioSource> _audio;

    Ref<Player> m_player;
    Vec3 m_lastLateralPosition{0};
    Random _random;
};

}  // namespace MOSSGATE::StrideKit
