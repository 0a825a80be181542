/*
 * Locks or opens one tile according to the selection service's rule. Construct stores the tile and
 * the shop items to follow, Init subscribes to their purchases, and each purchase runs
 * RefreshState. Construct must come before Init, and Init must run again after a disable, which
 * drops the subscriptions.
 */
#include "level12/wings/wing_lock_controller.h"

#include "economy/items/shop_items_container.h"
#include "economy/outfits/outfit_info.h"
#include "engine/ui/button.h"
#include "level12/wings/wing_selection_service.h"
#include "level12/wings/wings_shop_item_view.h"

namespace Cragspire::Levels::Level_12::Wings {

void WingLockController::Construct(WingSelectionService& service, WingsShopItemView& itemView) {
    _selectionService = &service;
    _itemView = itemView;
    _lockTransform = itemView.LockTransform();
    _trackedShopItems.clear();
    // Follows the items of all the outfits, not just the one before this tile; an outfit without a
    // shop item is skipped.
    for (const Ref<Items::OutfitInfo>& outfit : service.Outfits()) {
        if (Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(outfit->AssociatedItemId()))
            _trackedShopItems.emplace_back(*item);
    }
}

void WingLockController::Init() {
    // Resetting first keeps a repeated Init from subscribing twice.
    _subscriptions.Reset();
    for (const Ref<Items::ShopItem>& item : _trackedShopItems) {
        if (item) item->OnBuy.Subscribe(_subscriptions, [this](Items::ShopItem&, bool) { RefreshState(); });
    }
    RefreshState();
}

void WingLockController::RefreshState() {
    if (!_itemView || !_selectionService || !_itemView->AssociatedInfo()) return;
    const bool isUnlocked = _selectionService->IsUnlocked(*_itemView->AssociatedInfo());
    if (auto* button = _itemView->Object().Find<Button>()) button->SetInteractable(isUnlocked);
    if (_lockTransform) _lockTransform->SetActive(!isUnlocked);
}

}  // namespace Cragspire::Levels::Level_12::Wings
