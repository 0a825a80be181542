#pragma once

#include "core/game.h"

namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier {

/// Keeps the reward multiplier: the sum of the worn pets' table multipliers, or 1 with none worn. One is active per
/// ladder-level scene, from the store's start to its end.
class RewardMultiplierHolder final : public Tracked {
public:
    /// Read by the height reward at every gain. It keeps its value after the store has gone; 0 before the first.
    static float Multiplier();
    static void SetMultiplier(float value);

    /// Becomes the active one, unless one is.
    RewardMultiplierHolder();
    ~RewardMultiplierHolder() override;
    RewardMultiplierHolder(const RewardMultiplierHolder&) = delete;
    RewardMultiplierHolder& operator=(const RewardMultiplierHolder&) = delete;

    /// Sums the worn pets again.
    static float Compute();

private:
    void OnEquipChanged() { SetMultiplier(Compute()); }

    bool _isActive = false;
};

}  // namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier
