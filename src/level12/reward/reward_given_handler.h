#pragma once

#include "engine/base/object_pool.h"
#include "level12/animation/currency_take_animation.h"
#include "level12/reward/reward_trigger.h"

namespace Engine {
class ParticleSystem;
class Rect;
}  // namespace Engine

namespace Cragspire::Levels::Level_12 {

namespace Animation {
class CameraShakeEffect;
}

/// The payout's show: a pooled burst at the climber, and for the player the take sound, a flight of coins on the screen
/// and a shake of the camera.
class RewardGivenHandler final : public Component {
public:
    /// One pooled burst.
    struct PoolData final : Tracked {
        Ref<ParticleSystem> Particle;
        Ref<Animation::CameraShakeEffect> Effect;

        explicit PoolData(ParticleSystem& particle);
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardGiven(const Messages::M_RewardGiven& message);

    Template _particleTemplate;
    Ref<SceneObject> _poolParent;
    Ref<Rect> _startPoint;
    Ref<Rect> _targetPoint;
    Animation::CurrencyTakeAnimation _currencyTakeAnimation;
    SoundClip _takeClip;

    std::vector<std::unique_ptr<PoolData>> _entries;  ///< What the pool hands out lives here.
    std::optional<ObjectPool<PoolData>> _pool;
    Lifetime _source;  ///< Ends the pending returns; renewed on each enabling.
};

}  // namespace Cragspire::Levels::Level_12
