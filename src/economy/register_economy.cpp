/*
 * Registers the economy's component types with the content registry in one pass: power-ups through
 * their own function, then shop items, price and reward views, outfits, offers, tickets, daily
 * rewards and purchase triggers. The calls share only the registry, and none reads a result of
 * another. A new component needs its header above and its type in one of the lists, since AddAll
 * takes types as template arguments.
 */
#include "economy/register_economy.h"

#include "economy/daily/daily_rewards.h"
#include "economy/daily/daily_views.h"
#include "economy/item_views/item_price_text_view.h"
#include "economy/item_views/on_buy_reactions.h"
#include "economy/item_views/price_views.h"
#include "economy/item_views/reward_window.h"
#include "economy/item_views/shop_item_enabler.h"
#include "economy/item_views/shop_tag.h"
#include "economy/items/currency_buy_items_view.h"
#include "economy/items/multiply_item.h"
#include "economy/items/shop_items_container.h"
#include "economy/offers/buy_button_timer.h"
#include "economy/offers/gem_exchange.h"
#include "economy/offers/limited_offer.h"
#include "economy/outfit_shop/outfit_page_controller.h"
#include "economy/outfit_shop/outfit_shop_window.h"
#include "economy/outfit_shop/paged_shop.h"
#include "economy/outfit_shop/rotate_object_on_image_move.h"
#include "economy/outfits/eye_animation.h"
#include "economy/outfits/outfit_changers.h"
#include "economy/outfits/outfit_setters.h"
#include "economy/outfits/run_trail_effect.h"
#include "economy/power_ups/register_power_ups.h"
#include "economy/shop/buy_button.h"
#include "economy/shop/buy_on_trigger_enter.h"
#include "economy/shop/layout_update.h"
#include "economy/shop/show_on_buy.h"
#include "economy/tickets/ticket_views.h"
#include "engine/content/registry.h"

namespace Cragspire {

void RegisterEconomy(Registry& registry) {
    // Power-ups keep their own list, so a new one is added there and not here.
    RegisterPowerUps(registry);
    registry
        .AddAll<Items::ShopItem, Items::ShopItemsContainer, Items::MultiplyItem, ItemCurrency, CurrencyBuyItemsView>();
    registry.AddAll<Items::ShopItemEnabler, Items::MultiShopItemEnabler, TryShopItemEnabler, Shop::ItemPriceTextView,
                    ShopTag, ShopTagHolder>();
    registry.AddAll<UI::BuyButtonView, UI::CurrencyView, UI::RewardWindow, UI::OnBuyRewardRequest, UI::OnBuySoundPlayer,
                    UI::OpenCloseWindowOnBuy>();
    registry
        .AddAll<Items::OutfitInfo, OutfitPack, Character::CharacterOutfit, OutfitOnBuySetter, ApplyOutfitPackButton>();
    registry.AddAll<Character::Outfit, Character::SkinChanger, Character::SkinItemSpawner, Items::EyeAnimation>();
    // Registered under the string given here, so renaming the class leaves that name as it is, and
    // changing the string changes what content has to use.
    registry.Add<Hurdleland::Outfit::TrailEffect>("Hurdleland.TrailEffect");
    // Shop::Shop is the class Shop inside the namespace of the same name.
    registry.AddAll<UI::OutfitShopWindow, UI::TabView, UI::OutfitPageController, UI::ItemView,
                    UI::RotateObjectOnImageMove, Shop::Shop>();
    registry.AddAll<Items::LimitedOfferEnabler, LimitedOfferObjectEnabler, UI::OfferTimeTextView, BuyButtonTimer,
                    Donate::GemsToCoinsOfferWindow, UI::OpenOfferButton>();
    registry.AddAll<Services::TicketTimerView, Services::TicketsCountView, Services::EnableOnTicketAvailable>();
    registry.AddAll<DailyRewards, ClaimReward, UI::DailyRewardsView, UI::DailyRewardTile>();
    // InGameShop is not among these: it is a plain class, and BuyButton and BuyOnTriggerEnter
    // receive it through Inject.
    registry.AddAll<Shop::BuyButton, BuyOnTriggerEnter, Shop::ShowOnBuy, LayoutUpdate>();
}

}  // namespace Cragspire
