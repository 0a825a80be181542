/*
 * Binds an outfit tile to an outfit and its shop item, and reports both clicks and purchases
 * through one event.
 */
#include "economy/outfit_shop/item_view.h"

#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Cragspire::UI {

void ItemView::Build(Items::OutfitInfo& outfit) {
    _associatedInfo = outfit;
    _shopItem = Items::ShopItemsContainer::RequireShopItem(outfit.AssociatedItemId());
    Colour(outfit);
    _iconImage->SetSprite(outfit.IconSprite());
    LockTransform()->SetActive(!_shopItem->IsBought());

    // `Build` may run again for another outfit; without this reset the old item's purchase would
    // still mark this tile as owned.
    _built.Reset();
    _getButton->OnClick.Subscribe(_built, [this] { OnItemChoosen.Raise(*this, false); });
    _shopItem->WhenBought(_built, [this] {
        OnItemChoosen.Raise(*this, true);
        ShowOwned(true, true);
    });
}

void ItemView::SetBoughtSelected(bool isWorn) {
    ShowOwned(_shopItem->IsBought(), isWorn);
}

const Sprite& ItemView::Icon() const {
    return _iconImage->GetSprite();
}

}  // namespace Cragspire::UI
