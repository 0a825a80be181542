#include "economy/shop/in_game_shop.h"

#include "economy/items/shop_items_container.h"

namespace Cragspire::Shop {

void InGameShop::Construct(IWallet& wallet, Save::ISaveLoad& saveLoad, IWindowRequest& windowRequest) {
    _wallet = &wallet;
    _saveLoad = &saveLoad;
    _windowRequest = &windowRequest;
}

void InGameShop::Buy(std::string_view itemId) {
    Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(itemId);
    if (!item) return;

    if (TryCharge(*item)) {
        item->Buy();
        OnBuy.Raise(*item);
        _saveLoad->Push();
        return;
    }
    item->BuyFailed(ReasonFailed::NoMoney);
    // The ladder level's pages show a refusal themselves.
    if (item->GetCurrencyType() != CurrencyType::Ladder)
        _windowRequest->OpenWindow(NO_MONEY_WINDOW_ID, WindowType::Additive);
}

bool InGameShop::TryCharge(const Items::ShopItem& item) {
    const CurrencyType currency = item.GetCurrencyType();
    return currency == CurrencyType::Ladder ? _wallet->TryChangeCurrencyLong(currency, -int64_t{item.Price()})
                                            : _wallet->TryChangeCurrencyInt(currency, -item.Price());
}

}  // namespace Cragspire::Shop
