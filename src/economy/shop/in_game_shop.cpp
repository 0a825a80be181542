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
    const ReasonFailed reason = WhyRefused(*item);
    item->BuyFailed(reason);
    // The ladder level's pages show a refusal themselves.
    if (item->GetCurrencyType() != CurrencyType::Ladder) ShowFailure(reason);
}

void InGameShop::ShowFailure(ReasonFailed reason) const {
    const char* const windowId = reason == ReasonFailed::NoMoney ? NO_MONEY_WINDOW_ID
                                 : reason == ReasonFailed::Error ? WARNING_WINDOW_ID
                                                                 : nullptr;
    if (windowId) _windowRequest->OpenWindow(windowId, WindowType::Additive);
}

ReasonFailed InGameShop::WhyRefused(const Items::ShopItem& item) const {
    // A wallet that refuses a price which the balance covers has not said "too little": the payment did not go
    // through, and the player should try again rather than go and earn more.
    return _wallet->Currency().Balance(item.GetCurrencyType()) < item.Price() ? ReasonFailed::NoMoney
                                                                              : ReasonFailed::Error;
}

bool InGameShop::TryCharge(const Items::ShopItem& item) {
    const CurrencyType currency = item.GetCurrencyType();
    return currency == CurrencyType::Ladder ? _wallet->TryChangeCurrencyLong(currency, -int64_t{item.Price()})
                                            : _wallet->TryChangeCurrencyInt(currency, -item.Price());
}

}  // namespace Cragspire::Shop
