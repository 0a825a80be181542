#pragma once

#include "core/game.h"

namespace Cragspire::Items {
class ShopItem;
}

namespace Cragspire::Levels::Level_12::Wings {

class WingSelectionService;
class WingsShopItemView;

/// Added to each tile: keeps it locked until the wings before it are bought, and follows every purchase.
class WingLockController final : public Component {
public:
    void OnDisable() override { _subscriptions.Reset(); }

    void Construct(WingSelectionService& service, WingsShopItemView& itemView);
    void Init();
    void RefreshState();

private:
    Ref<WingsShopItemView> _itemView;
    Ref<SceneObject> _lockTransform;
    WingSelectionService* _selectionService = nullptr;
    std::vector<Ref<Items::ShopItem>> _trackedShopItems;
    Lifetime _subscriptions;
};

}  // namespace Cragspire::Levels::Level_12::Wings
