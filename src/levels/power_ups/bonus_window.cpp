/*
 * Runs the offer of a power-up from the first panel to its activation. BonusWindow shows either
 * the trial panel or the shop panel, and a watched ad or a purchase closes both and raises the
 * matching event. BonusRewardView hears that event and shows its confirmation. Accepting it calls
 * back into BonusAccept, which closes the window and activates the power-up.
 */
#include "levels/power_ups/bonus_window.h"

#include "core/remote_config/ab_components.h"
#include "economy/items/shop_items_container.h"
#include "economy/power_ups/bonus_holder.h"
#include "engine/content/fields.h"
#include "engine/injection/lifetime_scope.h"
#include "levels/player/player_view.h"
#include "services/rewarded/ad_reward_button.h"

namespace Cragspire::Bonus {

void BonusWindow::Describe(Fields& fields) {
    fields.Required("_trialItem", _trialItem);
    fields.Required("_objectSpawner", _objectSpawner);
    fields.Required("_bonusTrialShopView", _bonusTrialShopView);
}

// Has to run before OnCreate and OnEnable, which both read _trial. Either reference may stay
// empty, and the later steps check for that.
void BonusWindow::Construct(Levels::PlayerView& player) {
    _currentBonus = player.Bonuses().GetBonus(_trialItem->LocalId());
    if (_currentBonus) _trial = _currentBonus->Object().Find<BonusTrial>();
}

void BonusWindow::OnCreate() {
    _objectSpawner->Spawn();
    // A second attempt when the first has made nothing, since OnEnable and Confirm use _shopPanel
    // without a check.
    if (!_objectSpawner->SpawnedObject()) _objectSpawner->Spawn(1);
    _shopPanel = _objectSpawner->SpawnedObject();
    // Made inactive, so that the panel does not show until OnEnable has chosen it.
    _trialPanel = LifetimeScope::Current()->GetContainer().Instantiate(
        _bonusTrialShopView, {.parent = &_objectSpawner->Object(), .active = false});
    _trialPanel->Get<BonusTrialShopView>().OnTrialEnable.Subscribe(this, [this] { Confirm(OnTrialBonusEnable); });
    if (_trial) _trial->NormalItem().OnBuy.Subscribe(this, [this](Items::ShopItem&, bool) { Confirm(OnBonusEnable); });
}

void BonusWindow::OnEnable() {
    // Where the player has no such power-up there is nothing to try, but the item is still for sale.
    const bool isTrialSpent = !_trial || _trial->State() == BonusState::Done;
    _shopPanel->SetActive(isTrialSpent);
    _trialPanel->SetActive(!isTrialSpent);
}

// Hides the panels but leaves the window's own object active; BonusAccept closes that after the
// confirmation.
void BonusWindow::Confirm(const Event<>& outcome) const {
    _shopPanel->SetActive(false);
    _trialPanel->SetActive(false);
    outcome.Raise();
}

void BonusWindow::BonusAccept() {
    Object().SetActive(false);
    // A power-up that is already running is not started again, and without one the window just
    // closes.
    if (_currentBonus && !_currentBonus->IsActive()) _currentBonus->Activate();
}

void BonusTrialShopView::Describe(Fields& fields) {
    fields.Required("_purchaseTransform", _purchaseTransform);
    fields.Required("_rewardButton", _rewardButton);
}

void BonusTrialShopView::OnEnable() {
    // OnEnable runs each time the panel is shown, so the subscription is bound to the enabled
    // time; a lasting one would add a further handler at each showing.
    _rewardButton->OnAdComplete.Subscribe(WhileEnabled(), [this] {
        _purchaseTransform->SetActive(true);
        OnTrialEnable.Raise();
    });
}

void BonusShopView::Describe(Fields& fields) {
    fields.Required("_finalItemId", _finalItemId);
    fields.Required("_purchaseTransform", _purchaseTransform);
}

void BonusShopView::OnEnable() {
    Items::ShopItem& item = Items::ShopItemsContainer::RequireShopItem(_finalItemId);
    // Sets the mark both ways at each opening, from what is owned now; the subscription below
    // covers a purchase made while the panel is open.
    _purchaseTransform->SetActive(item.IsBought());
    item.OnBuy.Subscribe(WhileEnabled(), [this](Items::ShopItem&, bool) { _purchaseTransform->SetActive(true); });
}

void BonusRewardView::Describe(Fields& fields) {
    fields.Required("_bonusWindow", _bonusWindow);
    fields.Required("_trialTransform", _trialTransform);
    fields.Required("_finalTransform", _finalTransform);
    fields.Operation("Accept", this, &BonusRewardView::Accept);
}

// The subscriptions are tied to the component and not to its enabled time, because they must reach
// it while it is hidden: the object hides itself here and waits for Present.
void BonusRewardView::Construct() {
    _bonusWindow->OnTrialBonusEnable.Subscribe(this, [this] { Present(/*isTrial=*/true); });
    _bonusWindow->OnBonusEnable.Subscribe(this, [this] { Present(/*isTrial=*/false); });
    Object().SetActive(false);
}

// Chooses the part to show before the whole becomes active, so the wrong one never appears.
void BonusRewardView::Present(bool isTrial) const {
    _trialTransform->SetActive(isTrial);
    _finalTransform->SetActive(!isTrial);
    Object().SetActive(true);
}

void BonusRewardView::Accept() {
    Object().SetActive(false);
    _bonusWindow->BonusAccept();
}

}  // namespace Cragspire::Bonus
