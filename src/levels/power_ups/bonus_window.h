#pragma once

#include "economy/power_ups/bonus_trial.h"

namespace Cragspire {
class AbObjectSpawner;
namespace Levels {
class PlayerView;
}
namespace UI {
class AdRewardButton;
}
}  // namespace Cragspire

namespace Cragspire::Bonus {

/// Offers a power-up: first a trial for an ad, and once that is spent the power-up itself.
class BonusWindow final : public Component {
public:
    Event<> OnTrialBonusEnable;  ///< The ad was watched.
    Event<> OnBonusEnable;       ///< The power-up was bought.

    void Describe(Fields& fields) override;
    void Construct(Levels::PlayerView& player);
    void OnCreate() override;
    void OnEnable() override;

    /// Closes the window and switches the power-up on.
    void BonusAccept();

private:
    void Confirm(const Event<>& outcome) const;

    Ref<Items::ShopItem> _trialItem;
    Ref<AbObjectSpawner> _objectSpawner;  ///< Makes the panel that sells.
    Template _bonusTrialShopView;
    Ref<Bonus> _currentBonus;  ///< None where the player lacks the power-up on offer.
    Ref<BonusTrial> _trial;    ///< None without the power-up, or for one that has no free try.
    Ref<SceneObject> _shopPanel;
    Ref<SceneObject> _trialPanel;
};

/// The panel that offers the trial.
class BonusTrialShopView final : public Component {
public:
    Event<> OnTrialEnable;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<SceneObject> _purchaseTransform;  ///< A mark for when the ad was watched.
    Ref<UI::AdRewardButton> _rewardButton;
};

/// The panel that sells: it marks its item once that is owned.
class BonusShopView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::string _finalItemId;
    Ref<SceneObject> _purchaseTransform;
};

/// Confirms a trial or a purchase. Closing it starts the power-up.
class BonusRewardView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct();

private:
    void Present(bool isTrial) const;
    void Accept();

    Ref<BonusWindow> _bonusWindow;
    Ref<SceneObject> _trialTransform;
    Ref<SceneObject> _finalTransform;
};

}  // namespace Cragspire::Bonus
