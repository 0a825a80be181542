/*
 * Decides which wings are open, bought or active, and puts a chosen pair on. Purchases are read
 * from the shop items on each query, while the active and preview pair are remembered here and
 * stay empty until the first SetActive.
 */
#include "level12/wings/wing_selection_service.h"

#include "economy/items/shop_items_container.h"

namespace Cragspire::Levels::Level_12::Wings {

// The outfit list is held by reference and must outlive the service. The window name becomes the
// slot key for SetActive.
WingSelectionService::WingSelectionService(Character::CharacterOutfit& characterOutfit, Save::ISaveLoad& saveLoad,
                                           std::string windowName, const std::vector<Ref<Items::OutfitInfo>>& outfits)
    : _characterOutfit(characterOutfit), _saveLoad(saveLoad), _outfits(outfits) {
    _currentData.Key = std::move(windowName);
}

bool WingSelectionService::IsUnlocked(const Items::OutfitInfo& info) const {
    const auto entry = std::find_if(_outfits.begin(), _outfits.end(), [&](const Ref<Items::OutfitInfo>& outfit) {
        return outfit->OutfitId() == info.OutfitId();
    });
    if (entry == _outfits.end()) return false;
    // With A, B and C in the list and just A bought, A and B are open and C is locked. An outfit
    // outside the list is locked.
    return entry == _outfits.begin() || IsBought(**std::prev(entry));
}

bool WingSelectionService::IsBought(const Items::OutfitInfo& info) {
    const Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(info.AssociatedItemId());
    return item && item->IsBought();
}

bool WingSelectionService::SameAs(const Ref<Items::OutfitInfo>& outfit, const Items::OutfitInfo& info) {
    return outfit && outfit->OutfitId() == info.OutfitId();
}

void Wear(Character::CharacterOutfit& outfits, std::string_view slotKey, Items::OutfitInfo& wing) {
    if (auto* slot = outfits.FindSlot(slotKey)) {
        // Set before the preview, so that the change finds the new wings in the slot.
        slot->SetOutfitInfo(wing);
        slot->SetPreviewInfo(&wing);  // Raises the slot's change, so that the models show the wings.
    }
}

void WingSelectionService::SetActive(Items::OutfitInfo* info) {
    if (!info) return;
    _currentData.ActiveOutfit = *info;
    _currentData.PreviewOutfit = *info;
    Wear(_characterOutfit, _currentData.Key, *info);
    _saveLoad.Push();
}

}  // namespace Cragspire::Levels::Level_12::Wings
