#pragma once

#include "core/contracts/ad.h"
#include "core/contracts/reward_timer.h"
#include "core/game.h"
#include "engine/ui/button.h"

namespace Cragspire::UI {

/// Base of the buttons that work only while a rewarded ad is loaded and the cooldown is over.
class RewardGatedButton : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Sets the button's state, now and on every change while `owner` lives.
    void FollowAvailability(LifeToken owner);
    virtual bool IgnoresCooldown() const { return false; }

    Ref<Button> _button;
    Ad::IAd* _ad = nullptr;
    Ad::IRewardTimer* _rewardTimer = nullptr;

private:
    void SetState(bool isAvailable) const;
};

/// For a button whose clicks are handled elsewhere.
class RewardButtonView final : public RewardGatedButton {
public:
    void OnEnable() override { FollowAvailability(WhileEnabled()); }
};

/// Plays a rewarded ad, and grants its item once that was watched to the end.
class AdRewardButton final : public RewardGatedButton {
public:
    Event<> OnAdComplete;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    bool IgnoresCooldown() const override { return _isSilence; }
    void OnClick();
    void Reward();

    std::string _rewardItemId;  ///< May be empty.
    bool _isSilence = false;
    bool _needToSkipAdditionalCondition = false;
};

}  // namespace Cragspire::UI
