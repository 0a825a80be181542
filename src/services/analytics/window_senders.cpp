#include "services/analytics/window_senders.h"

#include "engine/content/fields.h"

namespace Cragspire::Analytics {

void OnEnableAnalyticsSender::Describe(Fields& fields) {
    fields.Required("_analyticsKey", _analyticsKey);
    fields("_networks", _networks);
    fields.Inject(_analyticsLogger);
}

}  // namespace Cragspire::Analytics

namespace Cragspire::UI {

void SendAnalyticsButton::Describe(Fields& fields) {
    fields("_key", _key);
    fields("_networks", _networks);
    fields.Required("_button", _button);
}

void SendAnalyticsButton::Construct(Analytics::IAnalyticsLogger& analyticsLogger) {
    _button->OnClick.Subscribe(this, [this, &analyticsLogger] { analyticsLogger.Log(_key, _networks); });
}

}  // namespace Cragspire::UI
