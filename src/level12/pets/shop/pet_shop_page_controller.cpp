/*
 * Sells eggs whose pet is already chosen before the click. OnCreate turns the content's rows into
 * a weighted list, and OnEnable builds the tiles, listens to their shop items and draws a pet for
 * the buy button. A purchase comes back through the item's OnBuy, which saves the pet, draws the
 * next one and sends the message that opens the popup. The page knows nothing of that popup beyond
 * the message.
 */
#include "level12/pets/shop/pet_shop_page_controller.h"

#include "core/settings/sound_holder.h"
#include "economy/item_views/price_views.h"
#include "economy/items/shop_items_container.h"
#include "economy/outfits/outfit_info.h"
#include "economy/shop/buy_button.h"
#include "engine/content/fields.h"
#include "level12/pets/pet_save_holder.h"
#include "level12/pets/shop/pet_shop_item_view.h"
#include "level12/pets/shop/pet_shop_messages.h"

namespace Cragspire::Levels::Level_12::Pet::Shop {

void PetShopPageController::PetOutfitData::Describe(Fields& fields) {
    fields.Required("Outfit", Outfit);
    fields("Weight", Weight);
}

void PetShopPageController::Describe(Fields& fields) {
    fields.Required("_buyButtonView", _buyButtonView);
    fields.Required("_buyButton", _buyButton);
    fields("_outfits", _outfits);
    fields("_useShuffle", _useShuffle);
    fields("_clickClip", _clickClip);
    fields("_buyClip", _buyClip);
    fields("_failedClip", _failedClip);
    fields("_spawnedItems", _spawnedItems);
}

// The list and its total are filled together, once, and go together into each draw, so a change to
// one needs the same change to the other. Weights of 60, 30 and 10 give a total of 100.
void PetShopPageController::OnCreate() {
    for (const PetOutfitData& row : _outfits) {
        _weightChanceData.push_back({row.Outfit.Get(), row.Weight});
        _totalWeight += row.Weight;
    }
}

void PetShopPageController::OnEnable() {
    // With no rows there is nothing to draw, so both buttons are hidden and no event is
    // subscribed.
    if (_outfits.empty()) {
        _buyButton->Object().SetActive(false);
        _buyButtonView->Object().SetActive(false);
        return;
    }
    // The tiles are built and the shop items collected on the first enabling that finds any; later
    // ones reuse the list. While it stays empty, each enabling tries again.
    if (_shopItems.empty()) {
        for (const PetOutfitData& row : _outfits) {
            // A tile belongs to a row when both point at the same outfit object, so the tile's
            // outfit must be set before the page is enabled.
            const auto tile = std::find_if(
                _spawnedItems.begin(), _spawnedItems.end(),
                [&](const Ref<PetShopItemView>& view) { return view && view->AssociatedInfo() == row.Outfit.Get(); });
            if (tile == _spawnedItems.end()) continue;
            (*tile)->Build(row.Weight);
            if (Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(row.Outfit->AssociatedItemId()))
                _shopItems.emplace_back(*item);
        }
    }
    // The subscriptions last only while the page is enabled, so they are made anew on each
    // enabling, although the list of items is kept.
    for (const Ref<Items::ShopItem>& item : _shopItems) {
        item->OnBuy.Subscribe(WhileEnabled(), [this](Items::ShopItem& bought, bool) { OnBuy(bought); });
        item->OnBuyFailed.Subscribe(
            WhileEnabled(), [this](Cragspire::Shop::ReasonFailed) { Settings::SoundHolder::PlayOneShot(_failedClip); });
    }
    DrawPet();
    _buyButton->Object().SetActive(true);
    _buyButtonView->Object().SetActive(true);
}

void PetShopPageController::OnDisable() {
    _buyButton->Object().SetActive(false);
    _buyButtonView->Object().SetActive(false);
}

// Called on enabling and after each purchase. If the draw gives no pet, both buttons keep the item
// they had.
void PetShopPageController::DrawPet() {
    const Items::OutfitInfo* pet = BotSystem::Chance::FromWeight(_weightChanceData, _totalWeight, _useShuffle);
    if (!pet) return;
    // A full inventory gets an empty id, so that a click buys nothing; the price still shows.
    _buyButton->SetItem(PetSaveHolder::CanAddPet() ? pet->AssociatedItemId() : std::string());
    _buyButtonView->SetItem(pet->AssociatedItemId());
}

// The pet is added before the next draw because DrawPet asks CanAddPet: when this pet takes the
// last free place, the button must get the empty id at once. The message goes last and carries a
// plain pointer to the item, so a receiver that needs it later has to keep its own reference, as
// the popup does.
void PetShopPageController::OnBuy(Items::ShopItem& item) {
    auto pet = std::make_shared<PetSaveData>();
    pet->ID = item.LocalId();
    PetSaveHolder::AddPet(pet);
    DrawPet();
    MessageModule::Send(Messages::M_PetBuy{&item});
}

void PetShopPageController::PlaySound(bool isBuy) const {
    Settings::SoundHolder::PlayOneShot(isBuy ? _buyClip : _clickClip);
}

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
