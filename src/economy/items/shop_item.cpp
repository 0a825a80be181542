/*
 * Keeps an item's content data beside its ownership at run time. Ownership starts from the content
 * default, is replaced when the save is loaded, and is set by a grant.
 */
#include "economy/items/shop_item.h"

#include "engine/content/fields.h"

namespace Cragspire::Items {

void Item::Describe(Fields& fields) {
    fields("_localId", _localId);
}

void Item::OnLoaded() {
    // The id is also the save key, so renaming an asset that relies on this default detaches it
    // from its saved flag.
    if (_localId.empty()) _localId = AssetName();
}

void ShopItem::Describe(Fields& fields) {
    const auto price = [&fields](std::string_view name, int& value) {
        fields(name, value);
        fields.Check(name, value >= 0, "must not be negative");
    };
    Item::Describe(fields);
    fields("_productType", _productType);
    fields("_isBought", _isBought);
    fields("_currencyType", _currencyType);
    price("_coinsPrice", _coinsPrice);
    price("_ticketsPrice", _ticketsPrice);
    price("_gemsPrice", _gemsPrice);
    price("_ladderPrice", _ladderPrice);
}

void ShopItem::OnLoaded() {
    Item::OnLoaded();
    _isLocalBought = _isBought;
}

int ShopItem::Price() const {
    switch (_currencyType) {
        case CurrencyType::Gems: return _gemsPrice;
        case CurrencyType::Tickets: return _ticketsPrice;
        case CurrencyType::Ladder: return _ladderPrice;
        default: return _coinsPrice;
    }
}

void ShopItem::Buy(bool isRestore) {
    // Set before the event, so listeners that ask `IsBought` see the new state.
    if (IsNeedToSave()) _isLocalBought = true;
    OnBuy.Raise(*this, isRestore);
}

}  // namespace Cragspire::Items
