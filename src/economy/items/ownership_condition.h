#pragma once

#include "economy/items/shop_item.h"

namespace Cragspire::Items {

/// Holds when all of some items are owned and none of some others.
struct OwnershipCondition {
    std::vector<Ref<ShopItem>> bought;
    std::vector<Ref<ShopItem>> notBought;

    bool Holds() const {
        const auto isBought = [](const Ref<ShopItem>& item) { return item->IsBought(); };
        return std::ranges::all_of(bought, isBought) && std::ranges::none_of(notBought, isBought);
    }

    /// Calls `handler` whenever one of the items is granted.
    void Watch(LifeToken owner, const std::function<void()>& handler) const {
        for (const auto* items : {&bought, &notBought}) {
            for (const Ref<ShopItem>& item : *items) item->WhenBought(owner, handler);
        }
    }
};

}  // namespace Cragspire::Items
