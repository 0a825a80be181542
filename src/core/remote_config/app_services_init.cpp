/*
 * Checks the platform, configures it, and only then lets the fetchers run. If the check fails,
 * `CanInit` stays unset, so the fetchers' own retries do nothing either.
 */
#include "core/remote_config/app_services_init.h"

#include "core/remote_config/app_platform.h"

namespace Cragspire::Services {

void AppServicesInit::Construct(const std::vector<AbstractConfig*>& remoteData, InterstitialIdTestData& testData) {
    _fetchers.assign(remoteData.begin(), remoteData.end());
    _fetchers.push_back(&testData);
}

Task<> AppServicesInit::StartPlatform() {
    IAppPlatform& platform = Shared<IAppPlatform>();
    try {
        co_await platform.CheckDependencies();
    } catch (const ProviderError& status) {
        Log::Warning("Analytics initialization failed: {}", status.what());
        co_return;
    }
    platform.Configure(
        {.collectAnalytics = true, .sessionTimeout = 5 * DateTime::Minute, .uncaughtExceptionsAreFatal = true});
    Log::Info("Analytics initialized successfully: Available");

    _isInit = true;
    for (RemoteFetcher* fetcher : _fetchers) {
        // `Init` returns at once without this flag, so it has to be set first. It also lets later
        // ticks retry.
        fetcher->CanInit = true;
        fetcher->Init();
    }
    OnObjectInit.Raise();
}

}  // namespace Cragspire::Services
