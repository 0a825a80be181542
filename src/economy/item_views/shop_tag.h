#pragma once

#include "economy/items/shop_item.h"

namespace Cragspire {

/// Marks its object with an item.
class ShopTag final : public Component {
public:
    void Describe(Fields& fields) override;

    Items::ShopItem& Tag() const { return *_shopTag; }

private:
    Ref<Items::ShopItem> _shopTag;
};

/// Finds a marked object by its item's id.
class ShopTagHolder final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null when none is marked so.
    SceneObject* GetShop(std::string_view tag) const;

private:
    std::vector<Ref<ShopTag>> _shopTags;
};

}  // namespace Cragspire
