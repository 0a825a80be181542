#pragma once

#include "levels/world_objects/bonus_pad.h"
#include "special_levels/rope/rope_level_manager.h"

namespace Cragspire::Levels::Rope {

/// A pad that offers a faster or a slower rope for an ad. While any bonus runs it is dull and shows the countdown.
class RopeStatsBonusZone final : public BonusPad {
public:
    void Describe(Fields& fields) override;
    void Construct() { PreloadWindow(); }
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool _increaseOrDecrease = false;  ///< True speeds the rope up.
    Ref<RopeLevelManager> _ropeLevelManager;
    Ref<RopeLevelController> _levelController;
};

}  // namespace Cragspire::Levels::Rope
