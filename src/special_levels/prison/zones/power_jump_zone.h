#pragma once

#include "special_levels/prison/zones/zone_visitors.h"

namespace Cragspire::Levels::Prison {

/// A way out of a `PowerJumpZone`'s stretch.
class PowerJumpDisableZone final : public Component {
public:
    Event<Collider&> OnExit;

    void OnTriggerExit(Collider& other) override { OnExit.Raise(other); }
};

/// Gives a far higher jump, which lasts until the character leaves one of the disable zones, or dies.
class PowerJumpZone final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    struct JumpValues {
        float height = 0;
        float fallGravity = 0;
        float upGravity = 0;

        void GiveTo(Player& character) const;
    };

    static void Restore(Player& character, const JumpValues& own);
    void Boost(Player& character) const;

    float _bonusJumpHeight = 0;   ///< The jump's starting speed, m/s.
    float _bonusFallGravity = 0;  ///< m/s².
    std::vector<Ref<PowerJumpDisableZone>> _disableZone;

    ZoneVisitors<JumpValues> _boosted{Restore};
};

}  // namespace Cragspire::Levels::Prison
