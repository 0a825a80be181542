#pragma once

#include "core/game.h"
#include "engine/base/object_pool.h"
#include "engine/render/effects/particle_system.h"

namespace Cragspire::Levels::Level_9 {

/// The pooled bursts of shards that all panes share, from the first pane's creation until a pane is destroyed.
class GlassPlatformEffect final : public Tracked {
public:
    /// Does nothing while there is one.
    static void TryCreate(const Template& particle);
    static void Play(Vec3 position);
    static void StopAll();

    explicit GlassPlatformEffect(Template particle);

private:
    ParticleSystem& CreateBurst();

    Template _particle;
    Ref<SceneObject> _parent;
    ObjectPool<ParticleSystem> _pool;
};

}  // namespace Cragspire::Levels::Level_9
