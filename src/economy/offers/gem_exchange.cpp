/*
 * Runs a gems-for-coins exchange behind a confirm window. A click on the offer button reads the
 * amounts that two currency packs hold, hands them to the window with `SetData` and then shows it.
 * The complete button does the exchange through the wallet, and either outcome closes the window,
 * so the next exchange needs a new `SetData`.
 */
#include "economy/offers/gem_exchange.h"

#include "core/settings/sound_holder.h"
#include "economy/items/shop_items_container.h"
#include "economy/shop/in_game_shop.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Cragspire::Donate {

void GemsToCoinsOfferWindow::Describe(Fields& fields) {
    fields.Required("_denyButton", _denyButton);
    fields.Required("_completeButton", _completeButton);
    fields.Required("_countGemsText", _countGemsText);
    fields.Required("_countCoinsText", _countCoinsText);
    fields("_completeClip", _completeClip);
    fields.Inject(_wallet);
    fields.Inject(_windowRequest);
}

void GemsToCoinsOfferWindow::OnCreate() {
    _denyButton->OnClick.Subscribe(this, &GemsToCoinsOfferWindow::Close);
}

void GemsToCoinsOfferWindow::SetData(int gems, int coins) {
    _countGemsText->Format("{}", gems);
    _countCoinsText->Format("{}", coins);
    // Resetting drops the handler of an earlier `SetData`; otherwise one click would run both
    // exchanges, each with its own captured amounts.
    _armed.Reset();
    _completeButton->OnClick.Subscribe(_armed, [this, gems, coins] { Exchange(gems, coins); });
}

void GemsToCoinsOfferWindow::Close() {
    _armed.Reset();
    Object().SetActive(false);
}

void GemsToCoinsOfferWindow::Exchange(int gems, int coins) {
    // Gems go first, and coins are added only if that succeeded: for 50 gems and 1000 coins the
    // wallet gets -50, then +1000, or on a refusal no coins and the no-money window.
    if (_wallet->TryChangeCurrencyInt(CurrencyType::Gems, -gems)) {
        _wallet->TryChangeCurrencyInt(CurrencyType::Coins, coins);
        Settings::SoundHolder::PlayOneShot(_completeClip);
    } else {
        _windowRequest->OpenWindow(Shop::InGameShop::NO_MONEY_WINDOW_ID, WindowType::Additive);
    }
    Close();
}

}  // namespace Cragspire::Donate

namespace Cragspire::UI {

void OpenOfferButton::Describe(Fields& fields) {
    fields.Required("_gemsItemId", _gemsItemId);
    fields.Required("_coinsItemId", _coinsItemId);
    fields.Required("_button", _button);
    fields.Required("_coinsOffer", _coinsOffer);
    fields.Inject(_currencyInfo);
}

void OpenOfferButton::OnCreate() {
    _button->OnClick.Subscribe(this, [this] {
        _coinsOffer->SetData(AmountIn(_gemsItemId), AmountIn(_coinsItemId));
        _coinsOffer->Show();
    });
}

int OpenOfferButton::AmountIn(std::string_view packId) const {
    return _currencyInfo->TypePrice(Items::ShopItemsContainer::RequireShopItem(packId)).count;
}

}  // namespace Cragspire::UI
