#pragma once

#include "economy/items/shop_item.h"
#include "economy/outfits/outfit_info.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Cragspire::UI {

/// An outfit's tile: its icon, and the marks for locked, chosen and worn.
class ItemView : public Component {
public:
    Event<ItemView&, bool> OnItemChoosen;  ///< False for a click, true when its item was bought.

    void Describe(Fields& fields) override;

    void Build(Items::OutfitInfo& outfit);
    void Select(bool isSelected);
    /// The check shows only on an outfit that is owned.
    void SetBoughtSelected(bool isWorn);

    Items::OutfitInfo& AssociatedInfo() const { return *_associatedInfo; }
    Items::ShopItem& CurrentShopItem() const { return *_shopItem; }
    SceneObject& LockTransform() const { return *_lockTransform; }
    const Sprite& Icon() const;

private:
    Ref<Button> _getButton;
    Ref<SceneObject> _outlineTransform;
    Ref<SceneObject> _lockTransform;
    Ref<SceneObject> _checkTransform;
    Ref<Image> _iconImage;
    Ref<Image> _backgroundImage;
    Ref<Items::OutfitInfo> _associatedInfo;
    Ref<Items::ShopItem> _shopItem;
    Lifetime _built;
};

}  // namespace Cragspire::UI
