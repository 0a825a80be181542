#pragma once

#include "economy/items/shop_item.h"

namespace Cragspire::Shop {

/// What a currency pack grants.
enum class LocalCurrencyType { Coins = 1, Gems = 2, LadderMoney = 3 };

struct PackContents {
    LocalCurrencyType currency = LocalCurrencyType::Coins;
    int count = 0;
};

class IItemCurrencyInfo {
public:
    virtual ~IItemCurrencyInfo() = default;
    /// No coins for an item that is not a pack.
    virtual PackContents TypePrice(const Items::ShopItem& item) const = 0;
};

}  // namespace Cragspire::Shop
