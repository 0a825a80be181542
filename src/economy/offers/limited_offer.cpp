/*
 * Keeps a timed offer on show and counts the seconds it has used up. The count and the end of the
 * offer are separate: running out just buys the marker item, and the purchase callback then hides
 * the object and destroys the component, the same path a real purchase takes. The count is stored
 * under the offer's key when a save is asked for and on destruction, and a text view prints what
 * remains whenever the count moves.
 */
#include "economy/offers/limited_offer.h"

#include "engine/base/date_time.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire::Items {

void LimitedOfferEnabler::Describe(Fields& fields) {
    fields("_boughtItemsState", _condition.bought);
    fields("_notBoughtItemsState", _condition.notBought);
    fields.Required("_objToEnable", _objToEnable);
    fields.Required("_itemToBuy", _itemToBuy);
    fields.Required("_timerKey", _timerKey);
    fields("_timeInMinutes", _timeInMinutes);
    fields.Inject(_saveLoad);
}

void LimitedOfferEnabler::OnCreate() {
    _wasOverAtStart = _itemToBuy->IsBought();
    if (_wasOverAtStart) return;

    // Subscribed before the check for expiry below, because `RunOut` relies on this callback to
    // end the offer.
    _itemToBuy->WhenBought(this, [this] { End(); });
    _saveLoad->OnWantToSave.Subscribe(this, [this] { Save(); });
    // Time away counts whether or not the offer is on show yet, so it may run out the moment its condition holds.
    World::Current().OnBackgroundChanged.Subscribe(
        this, [this](bool isPaused) { _timer += static_cast<float>(_background.OnPaused(isPaused)); });

    if (!_condition.Holds()) return _condition.Watch(this, [this] { BeginIfDue(); });
    _timer = _saveLoad->Load<float>(_timerKey);
    if (Timer() <= 0) return RunOut();
    BeginIfDue();
}

void LimitedOfferEnabler::BeginIfDue() {
    if (_itemToBuy->IsBought() || !_condition.Holds()) return;
    _isTimer = true;
    _objToEnable->SetActive(true);
}

void LimitedOfferEnabler::Update() {
    if (!_isTimer) return;
    if (Timer() <= 0) RunOut();
    _timer += Time().Delta();
    OnTimeUpdated.Raise(Timer());
}

void LimitedOfferEnabler::RunOut() {
    _itemToBuy->Buy();
    _saveLoad->Push();  // An offer that is over must stay over, even if the game is killed before the next write.
}

void LimitedOfferEnabler::End() {
    _isTimer = false;
    _objToEnable->SetActive(false);
    Destroy();
}

void LimitedOfferEnabler::OnDestroy() {
    // An offer that was over at the start never loaded its count, so saving here would replace the
    // stored one with 0.
    if (!_wasOverAtStart) Save();
}

void LimitedOfferEnabler::Save() const {
    _saveLoad->Save(std::string(CHECK_TIME_KEY) + _timerKey, DateTime::Now());
    _saveLoad->Save(_timerKey, _timer);
}

}  // namespace Cragspire::Items

namespace Cragspire {

void LimitedOfferObjectEnabler::Describe(Fields& fields) {
    fields("_timerKey", _timerKey);
}

}  // namespace Cragspire

namespace Cragspire::UI {

void OfferTimeTextView::Describe(Fields& fields) {
    fields.Required("_offerEnabler", _offerEnabler);
    fields.Required("_text", _text);
}

void OfferTimeTextView::OnCreate() {
    if (!_offerEnabler) return;
    Show(_offerEnabler->Timer());
    _offerEnabler->OnTimeUpdated.Subscribe(this, &OfferTimeTextView::Show);
}

void OfferTimeTextView::Show(float seconds) {
    const TimeLeft left(seconds);
    // Both parts are padded to two digits, so 2 minutes and 5 seconds print as 02:05.
    _text->Format("{:02}:{:02}", left.minutes, left.seconds);
}

}  // namespace Cragspire::UI
