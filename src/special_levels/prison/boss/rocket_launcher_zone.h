#pragma once

#include "economy/power_ups/bonus_holder.h"
#include "special_levels/prison/boss/boss_health.h"

namespace Cragspire::Levels::Prison {

/// Hands the player the launcher and starts the fight, until the boss is beaten. The death of either takes it back.
class RocketLauncherZone final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Drop();

    Ref<BossHealth> _bossHealth;
    bool _isZoneActive = true;
    Ref<Bonus::BonusHolder> _bonusHolder;  ///< Of the armed player.
    Lifetime _whileArmed;
};

}  // namespace Cragspire::Levels::Prison
