#pragma once

#include "economy/items/item_currency_info.h"

namespace Cragspire {

/// Declares an item to be a currency pack. It lies beside the item, in the same data file.
struct ItemCurrency final : DataAsset {
    Ref<Items::ShopItem> Item;
    Shop::LocalCurrencyType LocalCurrency = Shop::LocalCurrencyType::Coins;
    int Count = 0;

    void Describe(Fields& fields) override;
};

/// Credits the wallet whenever a currency pack is granted. There is one, in the boot scene.
class CurrencyBuyItemsView final : public Component, public Shop::IItemCurrencyInfo {
public:
    void Describe(Fields& fields) override;
    void Construct(IWallet& wallet);

    Shop::PackContents TypePrice(const Items::ShopItem& item) const override;

private:
    const ItemCurrency* FirstEntryOf(const Items::ShopItem& item) const;
    void Credit(const ItemCurrency& pack);

    std::string _folder;
    std::vector<ItemCurrency*> _itemCurrencies;
    IWallet* _wallet = nullptr;
};

}  // namespace Cragspire
