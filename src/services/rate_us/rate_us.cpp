/*
 * Keeps at most one prepared review request: showing it takes it out, launches it and then
 * prepares the next, and provider errors are logged instead of passed on.
 */
#include "services/rate_us/rate_us.h"

#include "services/back_ends/store_back_ends.h"

namespace Feedback::RateUs {

using Cragspire::Services::IReviewProvider;
using Cragspire::Services::ProviderError;

void RateUsAndroid::ShowRateUs() {
    // The exchange empties the member before the task starts, so IsAvailable turns false at once
    // and a second call does nothing until another request is ready.
    if (_reviewRequest) StartTask(this, Launch(*std::exchange(_reviewRequest, std::nullopt)));
}

Task<> RateUsAndroid::Prepare() {
    try {
        _reviewRequest = co_await Shared<IReviewProvider>().RequestFlow();
    } catch (const ProviderError& error) {
        Log::Info("No review can be prepared: {}", error.what());
    }
}

Task<> RateUsAndroid::Launch(std::string request) {
    try {
        co_await Shared<IReviewProvider>().Launch(std::move(request));
    } catch (const ProviderError& error) {
        Log::Info("The review failed: {}", error.what());
    }
    // Reached after a failed launch too, since the catch above swallows the provider's error.
    co_await Prepare();
}

}  // namespace Feedback::RateUs
