#pragma once

#include "core/game.h"
#include "engine/base/object_pool.h"
#include "engine/render/effects/particle_system.h"

namespace Cragspire::Pool {

/// Recycles the instances of one short effect.
class ParticlesPool : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { _particlesPool.Clear(); }

    /// An active instance at the scene's root.
    ParticleSystem& GetParticle() { return _particlesPool.Get(); }
    /// Throws for an instance that is free already.
    void ReturnParticle(ParticleSystem& particle) { _particlesPool.Release(particle); }

private:
    ObjectPool<ParticleSystem>::Policy MakePolicy();

    Template _particleTemplate;
    ObjectPool<ParticleSystem> _particlesPool{MakePolicy()};
};

}  // namespace Cragspire::Pool
