#include "services/consent/ad_consent.h"

#include "engine/content/fields.h"
#include "services/back_ends/ad_back_ends.h"

namespace Cragspire {

void AdConsent::Describe(Fields& fields) {
    fields("timeoutSec", timeoutSec);
}

Task<std::string> AdConsent::GatherConsent() {
    const Services::IConsentProvider& consent = Shared<Services::IConsentProvider>();
    if (consent.CanRequestAds()) co_return "";
    co_await NextFrame();

    // The flow is a task of its own, so that a slow answer still brings up the form after the time limit.
    const auto error = std::make_shared<std::string>();
    const TaskHandle flow = Start(RunFlow(error));
    const double deadline = Time().Real() + std::max(timeoutSec, 0.1F);
    const auto isSettled = [&] { return !flow.IsRunning() || consent.CanRequestAds(); };
    co_await WaitUntil([&] { return isSettled() || Time().Real() >= deadline; });
    co_return isSettled() ? *error : "timeout";
}

Task<> AdConsent::RunFlow(std::shared_ptr<std::string> error) {
    Services::IConsentProvider& consent = Shared<Services::IConsentProvider>();
    try {
        co_await consent.RequestUpdate();
        if (consent.IsConsentRequired()) co_await consent.ShowFormIfRequired();
    } catch (const Services::ProviderError& failure) {
        *error = failure.what();
    }
}

}  // namespace Cragspire
