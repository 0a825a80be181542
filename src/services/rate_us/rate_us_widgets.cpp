/*
 * Connects scene objects to the rating request: a scene event or a button asks for it, an enabler
 * swaps two objects by its availability, and a pop-up turns the system's answer into opening a
 * link.
 */
#include "services/rate_us/rate_us_widgets.h"

#include <charconv>

#include "engine/content/fields.h"
#include "engine/platform/application.h"

namespace Feedback::RateUs {

void BaseRateUsMarkCaller::Describe(Fields& fields) {
    fields.Operation("OnCheckRateUsEvent", this, &BaseRateUsMarkCaller::OnCheckRateUsEvent);
}

void RateUsButton::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Inject(_rateUs);
}

void RateUsButton::OnEnable() {
    // The subscription lasts while the component is enabled, so enabling it again does not make
    // one click ask twice.
    _button->OnClick.Subscribe(WhileEnabled(), [this] { _rateUs->RequestRateUs(); });
}

void RateUsEnabler::Describe(Fields& fields) {
    fields("_normalTransform", _normalTransform);
    fields.Required("_rateUsTransform", _rateUsTransform);
    fields.Inject(_rateUsRequest);
}

void RateUsEnabler::OnEnable() {
    // Read once per enabling: an ask spent later does not swap the objects until the next
    // OnEnable.
    const bool isAvailable = _rateUsRequest->IsAvailable();
    _rateUsTransform->SetActive(isAvailable);
    if (_normalTransform) _normalTransform->SetActive(!isAvailable);
}

void AndroidRateUsPopUp::OnRatePopUpCallBack(std::string_view result) const {
    int16_t state = 0;
    const auto [end, error] = std::from_chars(result.data(), result.data() + result.size(), state);
    // The whole text must be a number. "0" is OK and opens the link, "3" is RATED and just closes,
    // and "0x" is refused because parsing stops before its end.
    const bool isNumber = error == std::errc() && end == result.data() + result.size();
    if (isNumber && static_cast<MessageState>(state) == MessageState::OK) Shared<Application>().OpenUrl(_appLink);
    // The pop-up's object serves one answer and goes away after it, whatever the answer was.
    Object().Destroy();
}

}  // namespace Feedback::RateUs
