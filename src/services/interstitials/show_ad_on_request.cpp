/*
 * Limits a level's ad requests by a timer that Update fills and a served request empties. Requests
 * arrive by the level's event or through CheckAndShow, and both end in OnRequest.
 */
#include "services/interstitials/show_ad_on_request.h"

#include "engine/content/fields.h"

namespace Cragspire::Services {

void ShowAdOnRequest::Describe(Fields& fields) {
    fields("_timeToShow", _timeToShow);
    fields.Check("_timeToShow", _timeToShow >= 0, "must not be negative");
    fields("_ignoreState", _ignoreState);
    fields.Inject(_ad);
}

void ShowAdOnRequest::Construct(Levels::IGameState& gameState) {
    if (!_ignoreState) gameState.OnAdRequest.Subscribe(this, &ShowAdOnRequest::OnRequest);
}

void ShowAdOnRequest::Update() {
    if (_iterator < _timeToShow) _iterator += Time().Delta();
}

bool ShowAdOnRequest::CheckAndShow(Levels::AdParameters parameters) {
    OnRequest(parameters);
    return _iterator >= _timeToShow;
}

void ShowAdOnRequest::OnRequest(Levels::AdParameters parameters) {
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    Log::Info("Ad Requested + {} {}", word(parameters.NeedToSkipTimer), word(parameters.NeedToSkipAdditionalCondition));
    // A dropped request is not kept for later, and OnComplete does not follow it. With a period of
    // 60, a request at 30 seconds is dropped, one at 70 is served, and the next can pass from
    // about 130.
    if (!parameters.NeedToSkipTimer && _iterator < _timeToShow) return;
    // Requests that skip the timer restart the period too.
    _iterator = 0;
    _ad->ShowAd(Ad::AdType::Interstitial, parameters.NeedToSkipAdditionalCondition, this,
                [this] { OnComplete.Raise(); });
}

}  // namespace Cragspire::Services
