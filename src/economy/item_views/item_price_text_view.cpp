/*
 * Fills the price labels from the shop's items, in the currency chosen by `_currency`, or shows
 * the loader object instead.
 */
#include "economy/item_views/item_price_text_view.h"

#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire::Services {

void ItemPriceTextViewBase::Describe(Fields& fields) {
    fields("_itemId", _itemId);
    fields("_priceLoader", _priceLoader);
    fields("_text", _text);
    fields("_richText", _richText);
    fields("_currency", _currency);
}

void ItemPriceTextViewBase::Init() {
    const Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(_itemId);
    // For an unknown id the labels stay as they are.
    if (!item) {
        if (_priceLoader) _priceLoader->SetActive(true);
        return;
    }
    // Either label may be unassigned; those present get the same number and are made visible.
    for (const Ref<Text>& label : {_text, _richText}) {
        if (!label) continue;
        label->Format("{}", _currency == Currency::Gems ? item->GemsPrice() : item->CoinsPrice());
        label->Object().SetActive(true);
    }
}

}  // namespace Cragspire::Services
