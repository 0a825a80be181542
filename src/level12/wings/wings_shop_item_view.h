#pragma once

#include "economy/outfit_shop/outfit_tile.h"
#include "level12/common/icon_loader.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Cragspire::Items {
class OutfitInfo;
class ShopItem;
}  // namespace Cragspire::Items

namespace Cragspire::Levels::Level_12::Wings {

/// Writes the localised name of the wings on `text`, if the level names them.
void ShowWingName(Text& text, const Items::OutfitInfo& wing);

/// One tile of the wings page.
class WingsShopItemView final : public UI::OutfitTile {
public:
    /// The tile was chosen (false) or its wings were bought (true).
    Event<WingsShopItemView&, bool> ItemChanged;

    void Describe(Fields& fields) override;
    void OnDestroy() override { _icon.Cancel(); }

    void Build(Items::OutfitInfo& outfit);
    void ChooseItem() { ItemChanged.Raise(*this, false); }
    void OnBuyItem(Items::ShopItem& item, bool isRestore);

    bool IconInitialized() const { return _icon.IconInitialized(); }
    Items::ShopItem* CurrentShopItem() const { return _currentShopItem.Get(); }
    Items::OutfitInfo* AssociatedInfo() const { return _associatedInfo.Get(); }
    Sprite Icon() const;

private:
    Ref<Text> _nameOut;
    Ref<Items::OutfitInfo> _associatedInfo;
    Ref<Items::ShopItem> _currentShopItem;
    IconLoader _icon;
    Lifetime _bindings;
};

}  // namespace Cragspire::Levels::Level_12::Wings
