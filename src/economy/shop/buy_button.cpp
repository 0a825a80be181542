/*
 * Passes a click on to the in-game shop with the item id held at that moment, so SetItem takes
 * effect without a new subscription.
 */
#include "economy/shop/buy_button.h"

#include "economy/shop/in_game_shop.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace Cragspire::Shop {

void BuyButton::Describe(Fields& fields) {
    fields("_shopItemId", _shopItemId);
    fields("_button", _button);
    fields.Inject(_shop);
}

void BuyButton::OnEnable() {
    if (!_button) _button = Object().Get<Button>();
    // Tied to the enabled period, so enabling again does not buy twice per click.
    _button->OnClick.Subscribe(WhileEnabled(), [this] { OnClick(); });
}

void BuyButton::OnClick() {
    Log::Info("{} : Trying to buy", _shopItemId);
    _shop->Buy(_shopItemId);
}

}  // namespace Cragspire::Shop
