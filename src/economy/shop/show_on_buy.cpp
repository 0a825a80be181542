/*
 * Looks up one shop item when enabled and, if it is still unbought, waits for its purchase to
 * switch the listed objects on.
 */
#include "economy/shop/show_on_buy.h"

#include "core/extensions/object_extensions.h"
#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"

namespace Cragspire::Shop {

void ShowOnBuy::Describe(Fields& fields) {
    fields.Required("_shopItemId", _shopItemId);
    fields("_transformsToEnable", _transformsToEnable);
}

void ShowOnBuy::OnEnable() {
    Items::ShopItem& item = Items::ShopItemsContainer::RequireShopItem(_shopItemId);
    if (item.IsBought()) return Destroy();
    // Nothing here switches the objects off, so they must start inactive for the reveal to show.
    item.OnBuy.Subscribe(WhileEnabled(), [this](Items::ShopItem&, bool) { SetAllActive(_transformsToEnable, true); });
}

}  // namespace Cragspire::Shop
