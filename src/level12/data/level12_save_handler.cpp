/*
 * Wipes the ladder level's progress once when the stored progress value is 0. Init clears the
 * currency, the pet inventory and the wings, stores 1 so that the next start skips the reset, and
 * pushes the save at the end, after the changes are made.
 */
#include "level12/data/level12_save_handler.h"

#include "core/contracts/wallet.h"
#include "economy/items/shop_items_container.h"
#include "economy/outfits/outfit_changers.h"
#include "engine/content/fields.h"
#include "level12/pets/pet_save_holder.h"
#include "level12/wings/wing_selection_service.h"

namespace Cragspire::Levels::Level_12 {

void Level12SaveHandler::Describe(Fields& fields) {
    fields.Required("_skinItemSpawner", _skinItemSpawner);
    fields.Inject(_saveLoad);
    fields.Inject(_characterOutfit);
    fields.Inject(_wallet);
    fields("Order", _order);
}

Task<> Level12SaveHandler::Init() {
    int progress = 0;
    // A key that cannot be loaded leaves everything as it is; the reset needs a stored 0.
    if (!_saveLoad->TryLoad(ProgressKey, progress) || progress != 0) co_return;
    _wallet->Currency().LadderCurrency = 0;
    _wallet->CurrencyChanged();
    _saveLoad->Save(ProgressKey, 1);
    _saveLoad->Save(Pet::Shop::PetSaveHolder::INVENTORY_SAVE_KEY, Json::Array{});
    ResetWings();
    _saveLoad->Push();
}

void Level12SaveHandler::ResetWings() {
    const auto& bySlot = _characterOutfit->ShopKeyInfoValueDictionary();
    const auto wings = bySlot.find(Wings::SlotKey);
    if (wings == bySlot.end()) return;
    for (Items::OutfitInfo* wing : wings->second) {
        // The empty wings are put on instead of dropped, so the slot ends up holding the no-wings
        // entry while the other wings lose their items.
        if (wing->AssociatedItemId() == EmptyWings) {
            if (auto* slot = _characterOutfit->FindSlot(wing->AssociatedKey())) slot->SetOutfitInfo(*wing);
            _skinItemSpawner->SetToDefault();
        } else if (Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(wing->AssociatedItemId())) {
            item->DropItem();
        }
    }
}

}  // namespace Cragspire::Levels::Level_12
