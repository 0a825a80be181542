/*
 * Turns a level into the item id that a shop widget works with. Init first tests that the level is
 * for sale, then sets the id and leaves the rest to the base class. The sound, the buy button and
 * the price follow one of the level's two offers, while the enabler follows the separate access
 * item.
 */
#include "levels/choice/purchase_widgets.h"

#include "engine/content/fields.h"

namespace Cragspire::UI {

void OnBuySoundPlayerLevelInfoInit::Describe(Fields& fields) {
    OnBuySoundPlayerBase::Describe(fields);
    fields("_useInAppCurrency", _useInAppCurrency);
}

void OnBuySoundPlayerLevelInfoInit::Init(const Tools::LevelInfo& levelInfo) {
    if (!levelInfo.IsNeedToBuyAccess()) return;
    // The id has to be in place before the base's Init, which takes no argument.
    _shopItemId = levelInfo.OfferedItemId(_useInAppCurrency);
    OnBuySoundPlayerBase::Init();
}

}  // namespace Cragspire::UI

namespace Cragspire::Services {

void BuyButtonLevelInfoInit::Describe(Fields& fields) {
    BuyButton::Describe(fields);
    fields("_useInGameCurrencyItem", _useInGameCurrencyItem);
}

void BuyButtonLevelInfoInit::Init(const Tools::LevelInfo& levelInfo) {
    // SetItem receives the id directly, so no Init of the base follows here.
    if (levelInfo.IsNeedToBuyAccess()) SetItem(levelInfo.OfferedItemId(_useInGameCurrencyItem));
}

void ItemPriceTextViewLevelInfoInit::Describe(Fields& fields) {
    ItemPriceTextViewBase::Describe(fields);
    fields("_useInGameCurrencyItemId", _useInGameCurrencyItemId);
}

void ItemPriceTextViewLevelInfoInit::Init(const Tools::LevelInfo& levelInfo) {
    if (!levelInfo.IsNeedToBuyAccess()) return;
    _itemId = levelInfo.OfferedItemId(_useInGameCurrencyItemId);
    ItemPriceTextViewBase::Init();
}

void ShopItemEnablerLevelInfoInit::Init(const Tools::LevelInfo& levelInfo) {
    if (!levelInfo.IsNeedToBuyAccess()) return;
    _shopItemId = levelInfo.AccessShopItemId;
    ShopItemEnablerBase::Init();
}

}  // namespace Cragspire::Services
