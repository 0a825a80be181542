/*
 * Fills the window with an item's icon and the count that its pack grants, and only then reveals
 * it.
 */
#include "economy/item_views/reward_window.h"

#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Cragspire::UI {

void RewardWindow::ItemIcon::Describe(Fields& fields) {
    fields.Required("ItemId", ItemId);
    fields.Required("Icon", Icon);
}

void RewardWindow::Describe(Fields& fields) {
    fields("_itemIcons", _itemIcons);
    fields.Required("_itemImage", _itemImage);
    fields.Required("_countText", _countText);
    fields.Inject(_currencyInfo);
}

void RewardWindow::Show(const std::string& itemId) {
    const auto entry = std::ranges::find(_itemIcons, itemId, &ItemIcon::ItemId);
    if (entry == _itemIcons.end()) return;
    _itemImage->SetSprite(entry->Icon);
    // An item that has an icon but is not a pack prints 0. An id missing from the catalogue throws
    // here, before the window is activated.
    _countText->Format("{}", _currencyInfo->TypePrice(Items::ShopItemsContainer::RequireShopItem(itemId)).count);
    Object().SetActive(true);
}

}  // namespace Cragspire::UI
