#pragma once

#include "engine/content/asset_id.h"
#include "special_levels/prison/boss/boss_health.h"

namespace Engine {
class PathFollower;
}

namespace Cragspire::Levels::Prison {

/// Stops the beaten boss, shakes it and lets it burst.
class BossDeathView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Task<> Burst();

    Ref<BossHealth> _bossHealth;
    Ref<PathFollower> _follower;
    Template _bossDeathParticles;
    Vec3 _particlesSpawnOffset{0, 0.5F, 0};
};

/// A door that slides open when the boss is beaten.
class OpenOnBossDeath final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool IsOpened() const { return _isOpened; }

private:
    Ref<BossHealth> _bossHealth;
    Vec3 _openPosition{0};  ///< From where it is shut, in its parent's space.
    bool _isOpened = false;
};

}  // namespace Cragspire::Levels::Prison
