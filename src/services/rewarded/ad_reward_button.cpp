/*
 * Keeps reward buttons clickable only when an ad can be shown and, unless the button ignores it,
 * the cooldown is over. FollowAvailability sets the state and then follows the timer and the ad;
 * AdRewardButton adds the click, which plays the ad and runs Reward as its completion callback.
 */
#include "services/rewarded/ad_reward_button.h"

#include "economy/items/shop_item.h"
#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"

namespace Cragspire::UI {

void RewardGatedButton::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Inject(_ad);
    fields.Inject(_rewardTimer);
}

void RewardGatedButton::FollowAvailability(LifeToken owner) {
    // Set first, because the events below report later changes, not the present state.
    SetState(_rewardTimer->CanShow());
    _rewardTimer->OnAdAvailable.Subscribe(owner, [this](bool isAvailable) { SetState(isAvailable); });
    _ad->OnStateChange.Subscribe(owner, [this](bool isLoaded) { SetState(isLoaded && _rewardTimer->CanShow()); });
}

void RewardGatedButton::SetState(bool isAvailable) const {
    // IgnoresCooldown lifts the cooldown but not the need for an ad: with a loaded ad and a
    // running cooldown a silent button is clickable and a normal one is not.
    _button->SetInteractable((isAvailable || IgnoresCooldown()) && _ad->AdEnable());
}

void AdRewardButton::Describe(Fields& fields) {
    RewardGatedButton::Describe(fields);
    fields("_rewardItemId", _rewardItemId);
    fields("_isSilence", _isSilence);
    fields("_needToSkipAdditionalCondition", _needToSkipAdditionalCondition);
    fields("OnAdComplete", OnAdComplete);
}

void AdRewardButton::OnCreate() {
    _button->OnClick.Subscribe(this, &AdRewardButton::OnClick);
    FollowAvailability(this);
}

void AdRewardButton::OnClick() {
    // Asks the timer again at the click instead of relying on the state the button was last given.
    if (!_isSilence && !_rewardTimer->CanShow()) return;
    _ad->ShowAd(Ad::AdType::Reward, _needToSkipAdditionalCondition, this, [this] { Reward(); });
}

void AdRewardButton::Reward() {
    Log::Info("Ad Complete");
    // Off at once; the next event from the timer or the ad sets the state anew.
    _button->SetInteractable(false);
    // Without an item for the id nothing is granted, but the timer and the event below still
    // follow.
    if (Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(_rewardItemId)) item->Buy(false);
    // The timer hears of the ad before OnAdComplete is raised, so subscribers such as
    // RopeBonusWindow run after it.
    _rewardTimer->ShowAd();
    OnAdComplete.Raise();
}

}  // namespace Cragspire::UI
