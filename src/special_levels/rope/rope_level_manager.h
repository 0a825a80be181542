#pragma once

#include "core/contracts/prize_view.h"
#include "special_levels/common/special_level_manager.h"
#include "special_levels/rope/rope_level_controller.h"

namespace Cragspire::Levels::Rope {

/// The manager of the rope level. Its rewarded bonus changes the rope's speed.
class RopeLevelManager final : public SpecialLevelManager, public IPrizeView {
public:
    void Describe(Fields& fields) override;

    void OnPrizeGet() override { ReachPrize(); }
    void ActivateAdBonus() override;
    /// Whether the next bonus speeds the rope up.
    void SetIncreaseOrDecrease(bool increaseOrDecrease) { _increaseOrDecrease = increaseOrDecrease; }

private:
    Ref<RopeLevelController> _levelController;
    bool _increaseOrDecrease = false;
};

}  // namespace Cragspire::Levels::Rope
