/*
 * Shows one pair of wings as a shop tile and reports clicks and purchases through a single event.
 * Build ties the tile to its outfit and shop item; after that a click raises ItemChanged with
 * false and a purchase raises it with true.
 */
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
    OutfitTile::Describe(fields);
    fields("_nameOut", _nameOut);
}

void WingsShopItemView::Build(Items::OutfitInfo& outfit) {
    // Drops the bindings of an earlier Build, or one click would raise ItemChanged twice.
    _bindings.Reset();
    _associatedInfo = outfit;
    Colour(outfit);
    _icon.Load(*this, *_iconImage, outfit.IconSprite());
    Items::ShopItem& item = Items::ShopItemsContainer::RequireShopItem(outfit.AssociatedItemId());
    _currentShopItem = item;
    ShowOwned(item.IsBought(), true);
    _getButton->OnClick.Subscribe(_bindings, [this] { ChooseItem(); });
    item.OnBuy.Subscribe(_bindings, [this](Items::ShopItem& bought, bool isRestore) { OnBuyItem(bought, isRestore); });
    if (_nameOut) ShowWingName(*_nameOut, outfit);
}

void ShowWingName(Text& text, const Items::OutfitInfo& wing) {
    const auto* names = Level12DataHolder::WingsLocalizeData();
    // Without a table or a row for the item, the text stays as it is.
    if (!names) return;
    if (const auto key = names->find(wing.AssociatedItemId()); key != names->end()) text.SetKey(key->second);
}

// A restored purchase takes the same path as a new one, so listeners cannot tell them apart.
void WingsShopItemView::OnBuyItem(Items::ShopItem& /*item*/, bool /*isRestore*/) {
    ItemChanged.Raise(*this, true);
    ShowOwned(true, true);
}

// Gives the image's present sprite, so callers check IconInitialized first.
Sprite WingsShopItemView::Icon() const {
    return _iconImage ? _iconImage->GetSprite() : Sprite();
}

}  // namespace Cragspire::Levels::Level_12::Wings
