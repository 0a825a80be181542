/*
 * The buy button hides all its children, then turns back on only what the current item needs: an
 * offer object of its own, or the shared button with a price, a colour and perhaps an icon. The
 * currency view prints one wallet balance when enabled and again at each change while it stays
 * enabled.
 */
#include "economy/item_views/price_views.h"

#include "core/extensions/number_format.h"
#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Cragspire::UI {

void BuyButtonView::ItemOffer::Describe(Fields& fields) {
    fields.Required("ItemId", ItemId);
    fields.Required("ButtonTransform", ButtonTransform);
}

void BuyButtonView::Describe(Fields& fields) {
    fields.Required("_buttonImage", _buttonImage);
    fields("_coinsColor", _coinsColor);
    fields("_gemsColor", _gemsColor);
    fields("_ladderColor", _ladderColor);
    fields("_gemsImageTransform", _gemsImageTransform);
    fields("_coinsImageTransform", _coinsImageTransform);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_countText", _countText);
    fields("_itemOffers", _itemOffers);
}

void BuyButtonView::SetItem(std::string_view itemId) {
    // Hiding comes first, so that the early returns below leave nothing of the previous item on
    // view.
    for (size_t i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(false);
    const Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(itemId);
    if (!item) return;

    // Looked up before the currency, so an offer replaces any price, and an item priced in tickets
    // can still have a button.
    const auto offer = std::ranges::find(_itemOffers, itemId, &ItemOffer::ItemId);
    if (offer != _itemOffers.end()) return offer->ButtonTransform->SetActive(true);

    switch (item->GetCurrencyType()) {
        case CurrencyType::Coins: return ShowPrice(std::to_string(item->Price()), _coinsColor, _coinsImageTransform);
        case CurrencyType::Gems: return ShowPrice(std::to_string(item->Price()), _gemsColor, _gemsImageTransform);
        case CurrencyType::Ladder: return ShowPrice(Tools::Format(item->Price()), _ladderColor, nullptr);
        case CurrencyType::Tickets: return;
    }
}

void BuyButtonView::ShowPrice(const std::string& price, Color color, const Ref<SceneObject>& icon) {
    _countText->SetText(price);
    _buttonImage->SetColor(color);
    // `SetItem` has just hidden these objects, so each must be switched on again. The icon is
    // optional: ladder prices pass null.
    _buyButton->SetActive(true);
    _countText->Object().SetActive(true);
    if (icon) icon->SetActive(true);
}

void CurrencyView::Describe(Fields& fields) {
    fields.Required("_currencyText", _currencyText);
    fields("_currencyType", _currencyType);
}

void CurrencyView::OnEnable() {
    // With no wallet nothing is subscribed either, so one that arrives later shows only at the
    // next enabling.
    if (!_playerWallet) return _currencyText->SetText("");
    // The event tells only of later changes, so the present balance is printed here.
    Refresh();
    _playerWallet->OnCurrencyChanged.Subscribe(WhileEnabled(), [this] { Refresh(); });
}

void CurrencyView::Refresh() {
    const PlayerCurrency& balance = _playerWallet->Currency();
    switch (_currencyType) {
        case Shop::LocalCurrencyType::Coins: return _currencyText->Format("{}", balance.CoinsCurrency);
        case Shop::LocalCurrencyType::Gems: return _currencyText->Format("{}", balance.GemsCurrency);
        case Shop::LocalCurrencyType::LadderMoney: return _currencyText->SetText(Tools::Format(balance.LadderCurrency));
    }
}

}  // namespace Cragspire::UI
