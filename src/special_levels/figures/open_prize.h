#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace Engine
namespace Cragspire::UI::Levels {
class LinesAnimation;
}

namespace Cragspire::Levels {

/// The cut scene once every figure is found: the camera turns to the cage round the chest, which rises and bursts.
class OpenPrize final : public Component {
public:
    static constexpr float Y_OFFSET = 3.0F;     ///< Metres that the cage rises.
    static constexpr float END_DELAY = 1.0F;    ///< Seconds.
    static constexpr float START_DELAY = 2.0F;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Ends with the player's camera back.
    Task<> Open();

private:
    Ref<VirtualCamera> _virtualCamera;
    Ref<ParticleSystem> _explosionParticles;
    Ref<SceneObject> _cageTransform;
    Ref<UI::Levels::LinesAnimation> _blackLines;
    SoundClip _burstClip;
};

}  // namespace Cragspire::Levels
