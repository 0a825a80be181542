#pragma once

#include "special_levels/prison/zones/zone_visitors.h"

namespace Cragspire::Levels::Prison {

/// Wind that blows characters along, and in which the player cannot run. Two must not overlap.
class FanZone final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static void Calm(Player& character, bool wasRunDisabled);

    Vec3 _direction{0};         ///< In the world.
    float _power = 0;           ///< Metres a second, added at every physics step.
    float _maxSpeed = 0;        ///< Metres a second.
    bool _useBotForce = false;  ///< Bots are not blown, only slowed to `_maxSpeed`.

    ZoneVisitors<bool> _visitors{Calm};
};

}  // namespace Cragspire::Levels::Prison
