#pragma once

#include "character/presentation/particles_pool.h"

namespace Engine {
class Trail;
}

namespace MOSSGATE::StrideKit {

class Player;

/// Runs a character's dust, speed lines and sparks. Any of them may be left out.
class PlayerParticles : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;

private:
    static void Play(const Ref<ParticleSystem>& particle);
    static void Stop(const Ref<ParticleSystem>& particle, bool clear);

    bool IsKickingUpDust() const;
    void HandleLandParticle();

    float walkDustMinSpeed = 3.5F;      ///< Metres a second.
    float landingParticleMinSpeed = 5;  ///< Metres a second.
    Ref<ParticleSystem> walkDust, landDust, hurtDust, dashDust, speedTrails, grindTrails;
    Ref<Player> m_player;
};

/// A trail on the character's hand, shown during the spin.
class PlayerSpinTrail : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Ref<SceneObject> hand;
};

}  // namespace MOSSGATE::StrideKit

namespace Cragspire::Character {

/// Leaves a burst where the character jumps again in the air.
class JumpParticles : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnJumpPerformed();

private:
    Task<> PlayAndReturn(Ref<ParticleSystem> particle);

    Ref<MOSSGATE::StrideKit::Player> _player;
    Ref<Pool::ParticlesPool> _particlesPool;
    bool _needPlaySound = true;
    SoundClip _particlesSound;
    std::vector<Ref<ParticleSystem>> _spawnedParticles;
};

}  // namespace Cragspire::Character
