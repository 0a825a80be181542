/*
 * Runs a timed sale on a buy button, showing the sale item with a countdown until the time is up
 * or the normal item is granted, and the normal item afterwards. The start time is saved, so the
 * countdown carries on between sessions instead of beginning again. `SetSale` makes every switch,
 * and `_isTimer` stops the updates once the sale is over.
 */
#include "economy/offers/buy_button_timer.h"

#include "economy/items/shop_items_container.h"
#include "economy/time/countdown.h"
#include "engine/content/fields.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace Cragspire {

void BuyButtonTimer::Describe(Fields& fields) {
    fields.Required("_normalItemId", _normalItemId);
    fields.Required("_saleItemId", _saleItemId);
    fields("_timeInMinutes", _timeInMinutes);
    fields.Required("_timerText", _timerText);
    fields.Required("_buyButton", _buyButton);
    fields("_timerTransform", _timerTransform);
    fields("_normalTransform", _normalTransform);
    fields("_saleTransform", _saleTransform);
    fields.Required("_daysKeyLocale", _daysKeyLocale);
    fields.Required("_hoursKeyLocale", _hoursKeyLocale);
    fields.Required("_minutesKeyLocale", _minutesKeyLocale);
    fields.Required("_secondsKeyLocale", _secondsKeyLocale);
    fields.Inject(_saveLoad);
}

void BuyButtonTimer::OnCreate() {
    Items::ShopItem& normalItem = Items::ShopItemsContainer::RequireShopItem(_normalItemId);
    // With the normal item owned there is nothing to sell, so no start time is stored either.
    if (normalItem.IsBought()) return Destroy();
    normalItem.WhenBought(this, [this] { SetSale(false); });

    const std::string startKey = Items::ShopItemsContainer::RequireShopItem(_saleItemId).LocalId() + START_TIME;
    // Only the first run writes the start; later runs read the same moment back.
    if (!_saveLoad->TryLoad(startKey, _startTime)) {
        _startTime = DateTime::Now();
        _saveLoad->Save(startKey, _startTime);
        _saveLoad->Push();
    }
    SetSale(true);
    // Called at once, so a sale that ran out between sessions ends here and does not wait for the
    // next update.
    Update();
}

void BuyButtonTimer::Update() {
    if (!_isTimer) return;
    // A sale of 30 minutes that began 10 minutes ago has 1200 seconds left. At exactly zero it is
    // over.
    const double secondsLeft = _timeInMinutes * DateTime::Minute - (DateTime::Now() - _startTime);
    if (secondsLeft <= 0) return SetSale(false);
    ShowTime(secondsLeft);
}

void BuyButtonTimer::SetSale(bool isOn) {
    _isTimer = isOn;
    _buyButton->SetItem(isOn ? _saleItemId : _normalItemId);
    if (_timerTransform) _timerTransform->SetActive(isOn);
    if (_normalTransform) _normalTransform->SetActive(!isOn);
    if (_saleTransform) _saleTransform->SetActive(isOn);
}

void BuyButtonTimer::ShowTime(double secondsLeft) const {
    // Two neighbouring units are shown, starting from days, hours or minutes. With 1 day, 2 hours
    // and 3 minutes left, the minutes are dropped; with 2 minutes and 5 seconds, the seconds print
    // as 05.
    const TimeLeft left(secondsLeft);
    if (left.days > 0) {
        _timerText->Format("{}{} {}{}", left.days, Localize(_daysKeyLocale), left.hours, Localize(_hoursKeyLocale));
    } else if (left.hours > 0) {
        _timerText->Format("{}{} {}{}", left.hours, Localize(_hoursKeyLocale), left.minutes,
                           Localize(_minutesKeyLocale));
    } else {
        _timerText->Format("{}{} {:02}{}", left.minutes, Localize(_minutesKeyLocale), left.seconds,
                           Localize(_secondsKeyLocale));
    }
}

}  // namespace Cragspire
