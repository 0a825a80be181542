/*
 * Grants a bundle's contents when its own item is granted. If that item is already owned at start,
 * the contents are granted again only on request, and the component then removes itself.
 */
#include "economy/items/multiply_item.h"

#include "engine/content/fields.h"

namespace Cragspire::Items {

void MultiplyItem::Describe(Fields& fields) {
    fields.Required("_item", _item);
    fields("_itemsToUnlock", _itemsToUnlock);
    fields("_needToUnlockOnInit", _needToUnlockOnInit);
    fields.Inject(_saveLoad);
}

void MultiplyItem::Init() {
    if (!_item->IsBought()) return _item->WhenBought(this, [this] { Unlock(); });
    if (_needToUnlockOnInit) Unlock();
    Destroy();
}

void MultiplyItem::Unlock() {
    for (const Ref<ShopItem>& item : _itemsToUnlock) item->Buy();
    _saveLoad->Push();
}

}  // namespace Cragspire::Items
