#pragma once

#include "core/contracts/save_load.h"
#include "core/contracts/window_request.h"
#include "economy/items/shop_item.h"

namespace Cragspire::Shop {

/// Sells items for soft currency. It charges for an owned item again: the shop's windows decide what is offered.
class InGameShop {
public:
    static constexpr const char* WARNING_WINDOW_ID = "Warning";
    static constexpr const char* NO_MONEY_WINDOW_ID = "NoMoney";

    Event<Items::ShopItem&> OnBuy;

    void Construct(IWallet& wallet, Save::ISaveLoad& saveLoad, IWindowRequest& windowRequest);

    /// Does nothing for an unknown id. The price and the item reach the disk in one write.
    void Buy(std::string_view itemId);

    /// Tells the player why a purchase was refused, over whatever is open.
    void ShowFailure(ReasonFailed reason) const;

private:
    bool TryCharge(const Items::ShopItem& item);
    ReasonFailed WhyRefused(const Items::ShopItem& item) const;

    IWallet* _wallet = nullptr;
    Save::ISaveLoad* _saveLoad = nullptr;
    IWindowRequest* _windowRequest = nullptr;
};

}  // namespace Cragspire::Shop
