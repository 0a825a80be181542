#pragma once

#include "core/contracts/ad.h"
#include "core/contracts/game_state.h"
#include "core/contracts/reward_timer.h"
#include "economy/power_ups/bonus.h"

namespace Cragspire::Bonus {

/// The level's hint, for a rewarded ad. It is on while the ads' cooldown runs, and never counts as the current
/// power-up. The level shows its button.
class DivududHintBonus final : public Bonus {
public:
    void Construct(Ad::IAd& ad, Ad::IRewardTimer& rewardTimer, Levels::IGameState& gameState);
    void Update() override;

    void SetView(UI::IBonusView& view) override { BindView(view); }
    void Activate() override;
    void Deactivate() override;
    /// The ads' cooldown, not a trial, decides when it is on.
    void Disable() override {}

private:
    void GiveHint();
    void ShowCooldown() const;

    Ad::IAd* _ad = nullptr;
    Ad::IRewardTimer* _rewardTimer = nullptr;
    Ref<Levels::IGameState> _gameState;
};

}  // namespace Cragspire::Bonus
