#include "economy/outfit_shop/item_view.h"

#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Cragspire::UI {

void ItemView::Describe(Fields& fields) {
    fields.Required("_getButton", _getButton);
    fields.Required("_outlineTransform", _outlineTransform);
    fields.Required("_lockTransform", _lockTransform);
    fields.Required("_checkTransform", _checkTransform);
    fields.Required("_iconImage", _iconImage);
    fields.Required("_backgroundImage", _backgroundImage);
}

void ItemView::Build(Items::OutfitInfo& outfit) {
    _associatedInfo = outfit;
    _shopItem = Items::ShopItemsContainer::RequireShopItem(outfit.AssociatedItemId());
    _backgroundImage->SetColor(outfit.IconColor());
    _iconImage->SetColor(outfit.OutfitColor());
    _iconImage->SetSprite(outfit.IconSprite());
    _lockTransform->SetActive(!_shopItem->IsBought());

    _built.Reset();
    _getButton->OnClick.Subscribe(_built, [this] { OnItemChoosen.Raise(*this, false); });
    _shopItem->WhenBought(_built, [this] {
        OnItemChoosen.Raise(*this, true);
        _lockTransform->SetActive(false);
        _checkTransform->SetActive(true);
    });
}

void ItemView::Select(bool isSelected) {
    _outlineTransform->SetActive(isSelected);
}

void ItemView::SetBoughtSelected(bool isWorn) {
    _checkTransform->SetActive(isWorn && _shopItem->IsBought());
}

const Sprite& ItemView::Icon() const {
    return _iconImage->GetSprite();
}

}  // namespace Cragspire::UI
