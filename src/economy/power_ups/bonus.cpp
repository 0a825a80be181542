/*
 * Switches a power-up on and off and keeps its button in step. A press reaches Activate, which
 * every kind defines for itself, with ToggleIfOwned and SwitchOn as its building blocks. The
 * active flag flips before effects or events run, so effects are applied once per switch-on and
 * removed once per switch-off.
 */
#include "economy/power_ups/bonus.h"

#include "core/boot/full_load.h"
#include "core/settings/sound_holder.h"
#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"

namespace Cragspire::Bonus {

void Bonus::Describe(Fields& fields) {
    fields("AssociatedItemId", AssociatedItemId);
    fields.Required("_player", _player);
    fields("_activateClip", _activateClip);
    fields("_deactivateClip", _deactivateClip);
}

void Bonus::OnCreate() {
    if (Items::ShopItem* item = BonusItem(); item && !item->IsBought()) {
        item->OnBuy.Subscribe(this, [this](Items::ShopItem&, bool) { OnBuyItem(); });
    }
}

Items::ShopItem* Bonus::BonusItem() const {
    return Items::ShopItemsContainer::GetShopItem(AssociatedItemId);
}

void Bonus::SetView(UI::IBonusView& view) {
    view.SetActive(true);
    BindView(view);
}

void Bonus::BindView(UI::IBonusView& view) {
    _bonusView = view;
    view.OnBonusActivate.Subscribe(this, &Bonus::Activate);
    ActivateView();
}

// Gives the button its idle look, whatever the name suggests; without a view it does nothing.
void Bonus::ActivateView() const {
    if (_bonusView) _bonusView->DeactivateButton();
}

bool Bonus::HearsKeys() const {
    return _isAvailable && _player->inputs && FullLoad::IsPC();
}

void Bonus::ToggleIfOwned() {
    const Items::ShopItem* item = BonusItem();
    // An id without an item counts as not owned, so it leads to the shop as well.
    if (_bonusView && !(item && item->IsBought())) return _bonusView->ShowShop();
    _isActive ? Deactivate() : SwitchOn();
}

// When it is on already, only the effects are skipped: the sound, the button's look and the event
// come again. The holder ignores such a repeat from its current power-up.
void Bonus::SwitchOn() {
    // Applied twice, the effects would save their own boosted values as the ones to return to.
    if (!std::exchange(_isActive, true)) ApplyEffects();
    Settings::SoundHolder::PlayOneShot(_activateClip);
    if (_bonusView) {
        _bonusView->SetButtonActive(/*needTimer=*/false, /*buttonActive=*/true);
        _bonusView->ShowTutor(false);
    }
    OnBonusActivate.Raise(*this);
}

void Bonus::Deactivate() {
    // The flag is cleared first, so a listener of the event below may call Disable, as a trial
    // does, without the effects being removed a second time.
    if (!std::exchange(_isActive, false)) return;
    RemoveEffects();
    Settings::SoundHolder::PlayOneShot(_deactivateClip);
    ActivateView();
    OnBonusDeactivate.Raise(*this);
}

void Bonus::Disable() {
    // Left on, its effects would be saved as the plain values at the next switch-on.
    if (std::exchange(_isActive, false)) RemoveEffects();
    ActivateView();
}

void Bonus::SetActive(bool isAvailable) {
    // Comes before the flag changes, so listeners to the switch-off still see the former
    // availability. It applies to giving back, too.
    if (_isActive) Deactivate();
    if (_bonusView) _bonusView->SetActive(isAvailable);
    _isAvailable = isAvailable;
}

}  // namespace Cragspire::Bonus
