/*
 * Joins existing shop widgets to the level panel by adding ILevelInfoInit to their base classes,
 * so that the panel can fill them through the same call as its other widgets.
 */
#pragma once

// The shop's widgets, for the item that opens the chosen level. They leave a level that is not for sale alone.

#include "economy/item_views/item_price_text_view.h"
#include "economy/item_views/on_buy_reactions.h"
#include "economy/item_views/shop_item_enabler.h"
#include "economy/shop/buy_button.h"
#include "levels/choice/level_info.h"

namespace Cragspire::UI {

class OnBuySoundPlayerLevelInfoInit final : public OnBuySoundPlayerBase, public Tools::ILevelInfoInit {
public:
    void Describe(Fields& fields) override;
    void Init(const Tools::LevelInfo& levelInfo) override;

private:
    // Goes to OfferedItemId: true picks the level's InGameCurrencyItemId, false its ShopItemId.
    bool _useInAppCurrency = false;
};

}  // namespace Cragspire::UI

namespace Cragspire::Services {

class BuyButtonLevelInfoInit final : public Shop::BuyButton, public Tools::ILevelInfoInit {
public:
    void Describe(Fields& fields) override;
    void Init(const Tools::LevelInfo& levelInfo) override;

private:
    // It is set separately from the flags of the sound and the price, so widgets meant for the
    // same offer need the same value.
    bool _useInGameCurrencyItem = false;
};

class ItemPriceTextViewLevelInfoInit final : public ItemPriceTextViewBase, public Tools::ILevelInfoInit {
public:
    void Describe(Fields& fields) override;
    void Init(const Tools::LevelInfo& levelInfo) override;

private:
    bool _useInGameCurrencyItemId = false;
};

// Has no switch between offers, as it takes the level's AccessShopItemId.
class ShopItemEnablerLevelInfoInit final : public ShopItemEnablerBase, public Tools::ILevelInfoInit {
public:
    void Init(const Tools::LevelInfo& levelInfo) override;
};

}  // namespace Cragspire::Services
