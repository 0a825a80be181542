#pragma once

#include "economy/items/shop_item.h"
#include "economy/outfit_shop/outfit_tile.h"
#include "economy/outfits/outfit_info.h"

namespace Cragspire::UI {

/// An outfit's tile: its icon, and the marks for locked, chosen and worn.
class ItemView : public OutfitTile {
public:
    Event<ItemView&, bool> OnItemChoosen;  ///< False for a click, true when its item was bought.

    void Build(Items::OutfitInfo& outfit);
    /// The check shows only on an outfit that is owned.
    void SetBoughtSelected(bool isWorn);

    Items::OutfitInfo& AssociatedInfo() const { return *_associatedInfo; }
    Items::ShopItem& CurrentShopItem() const { return *_shopItem; }
    const Sprite& Icon() const;

private:
    Ref<Items::OutfitInfo> _associatedInfo;
    Ref<Items::ShopItem> _shopItem;
    Lifetime _built;
};

}  // namespace Cragspire::UI
