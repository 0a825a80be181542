#pragma once

#include "level12/common/icon_loader.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::Items {
class OutfitInfo;
class ShopItem;
}  // namespace Cragspire::Items

namespace Cragspire::Levels::Level_12::Wings {

/// One tile of the wings page.
class WingsShopItemView final : public Component {
public:
    /// The tile was chosen (false) or its wings were bought (true).
    Event<WingsShopItemView&, bool> ItemChanged;

    void Describe(Fields& fields) override;
    void OnDestroy() override { _icon.Cancel(); }

    void Build(Items::OutfitInfo& outfit);
    void Select(bool isSelected);
    void ChooseItem() { ItemChanged.Raise(*this, false); }
    void OnBuyItem(Items::ShopItem& item, bool isRestore);

    bool IconInitialized() const { return _icon.IconInitialized(); }
    Items::ShopItem* CurrentShopItem() const { return _currentShopItem.Get(); }
    Items::OutfitInfo* AssociatedInfo() const { return _associatedInfo.Get(); }
    SceneObject* LockTransform() const { return _lockTransform.Get(); }
    Sprite Icon() const;

private:
    Ref<Button> _getButton;
    Ref<SceneObject> _outlineTransform;
    Ref<SceneObject> _lockTransform;
    Ref<SceneObject> _checkTransform;
    Ref<Image> _iconImage;
    Ref<Image> _backgroundImage;
    Ref<Text> _nameOut;
    Ref<Items::OutfitInfo> _associatedInfo;
    Ref<Items::ShopItem> _currentShopItem;
    IconLoader _icon;
    Lifetime _bindings;
};

}  // namespace Cragspire::Levels::Level_12::Wings
