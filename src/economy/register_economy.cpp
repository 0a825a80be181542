#include "economy/register_economy.h"

#include "economy/items/currency_buy_items_view.h"
#include "economy/items/shop_items_container.h"
#include "economy/shop/buy_button.h"
#include "economy/shop/buy_on_trigger_enter.h"
#include "economy/shop/layout_update.h"
#include "economy/shop/show_on_buy.h"
#include "engine/content/registry.h"

namespace Cragspire {

void RegisterEconomy(Registry& registry) {
    registry.AddAll<Items::ShopItem, Items::ShopItemsContainer, ItemCurrency, CurrencyBuyItemsView>();
    registry.AddAll<Shop::BuyButton, BuyOnTriggerEnter, Shop::ShowOnBuy, LayoutUpdate>();
}

}  // namespace Cragspire
