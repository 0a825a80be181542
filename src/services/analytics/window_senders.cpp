/*
 * Reports window activity to the analytics logger: a window being enabled, a speed-run result
 * closing, or a button click. The speed-run sender gathers its answer while enabled and sends it
 * when disabled.
 */
#include "services/analytics/window_senders.h"

#include "engine/content/fields.h"
#include "services/rewarded/ad_reward_button.h"

namespace Cragspire::Analytics {

void OnEnableAnalyticsSender::Describe(Fields& fields) {
    fields.Required("_analyticsKey", _analyticsKey);
    fields("_networks", _networks);
    fields.Inject(_analyticsLogger);
}

}  // namespace Cragspire::Analytics

namespace Cragspire {

void SpeedrunAnalyticsSender::Describe(Fields& fields) {
    fields.Required("_rewardKey", _rewardKey);
    fields.Required("_normalKey", _normalKey);
    fields.Required("_adReward", _adReward);
    fields("_networks", _networks);
    fields.Inject(_analyticsLogger);
}

void SpeedrunAnalyticsSender::OnEnable() {
    // Cleared on each opening, or an ad watched for an earlier result would make OnDisable send
    // `_rewardKey` again.
    _wasRewarded = false;
    _adReward->OnAdComplete.Subscribe(WhileEnabled(), [this] { _wasRewarded = true; });
}

}  // namespace Cragspire

namespace Cragspire::UI {

void SendAnalyticsButton::Describe(Fields& fields) {
    fields("_key", _key);
    fields("_networks", _networks);
    fields.Required("_button", _button);
}

void SendAnalyticsButton::Construct(Analytics::IAnalyticsLogger& analyticsLogger) {
    // The key is read at the click, so a derived class may change it after this. The logger is
    // held by reference and must outlive the subscription.
    _button->OnClick.Subscribe(this, [this, &analyticsLogger] { analyticsLogger.Log(_key, _networks); });
}

}  // namespace Cragspire::UI
