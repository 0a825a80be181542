#include "level12/wings/wings_shop_item_view.h"

#include "economy/items/shop_items_container.h"
#include "economy/outfits/outfit_info.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "level12/data/level12_data_holder.h"

namespace Cragspire::Levels::Level_12::Wings {

void WingsShopItemView::Describe(Fields& fields) {
    fields.Required("_getButton", _getButton);
    fields.Required("_outlineTransform", _outlineTransform);
    fields.Required("_lockTransform", _lockTransform);
    fields.Required("_checkTransform", _checkTransform);
    fields.Required("_iconImage", _iconImage);
    fields("_backgroundImage", _backgroundImage);
    fields("_nameOut", _nameOut);
}

void WingsShopItemView::Build(Items::OutfitInfo& outfit) {
    _bindings.Reset();
    _associatedInfo = outfit;
    if (_backgroundImage) _backgroundImage->SetColor(outfit.IconColor());
    _iconImage->SetColor(outfit.OutfitColor());
    _icon.Load(*this, *_iconImage, outfit.IconSprite());
    Items::ShopItem& item = Items::ShopItemsContainer::RequireShopItem(outfit.AssociatedItemId());
    _currentShopItem = item;
    _lockTransform->SetActive(!item.IsBought());
    _checkTransform->SetActive(item.IsBought());
    _getButton->OnClick.Subscribe(_bindings, [this] { ChooseItem(); });
    item.OnBuy.Subscribe(_bindings, [this](Items::ShopItem& bought, bool isRestore) { OnBuyItem(bought, isRestore); });
    const auto* names = Level12DataHolder::WingsLocalizeData();
    if (!_nameOut || !names) return;
    if (const auto key = names->find(outfit.AssociatedItemId()); key != names->end()) _nameOut->SetKey(key->second);
}

void WingsShopItemView::Select(bool isSelected) {
    _outlineTransform->SetActive(isSelected);
}

void WingsShopItemView::OnBuyItem(Items::ShopItem& /*item*/, bool /*isRestore*/) {
    ItemChanged.Raise(*this, true);
    _lockTransform->SetActive(false);
    _checkTransform->SetActive(true);
}

Sprite WingsShopItemView::Icon() const {
    return _iconImage ? _iconImage->GetSprite() : Sprite();
}

}  // namespace Cragspire::Levels::Level_12::Wings
