/*
 * Registers a local provider for each service interface listed in `ProvideLocalProviders`, and
 * defines the small ones that need no file of their own. Those defined here await a back end call
 * and then, where there is something to give, read the answer from its settings. A call that fails
 * throws out of the await, so no answer is read.
 */
#include "services/providers/local_providers.h"

#include "services/back_ends/store_back_ends.h"
#include "services/providers/local_ads.h"
#include "services/providers/local_analytics.h"
#include "services/providers/local_back_end.h"
#include "services/providers/local_prompts.h"

namespace Cragspire::Services {
namespace {

class LocalAppPlatform : public IAppPlatform {
public:
    Task<> CheckDependencies() override { return Shared<LocalBackEnd>().Call("platform.check"); }
    // Made for the log and the count alone. The answer is dropped, so a set failure changes
    // nothing for the caller.
    void Configure(const Settings& /*settings*/) override { Shared<LocalBackEnd>().Accepts("platform.configure"); }
};

class LocalRemoteConfig : public IRemoteConfigProvider {
public:
    Task<DateTime> FetchAndActivate() override {
        co_await Shared<LocalBackEnd>().Call("remoteConfig.fetch");
        // Reached only when the fetch succeeds, so a failed one leaves the earlier values in use.
        _values = Shared<LocalBackEnd>().Setting("remote");
        co_return DateTime::Now();
    }

    // A string comes back without quotes and any other value as its JSON text, so the number 5
    // gives "5". A missing or null parameter gives an empty string.
    std::string GetString(const std::string& parameter) const override {
        const Json* value = _values.Find(parameter);
        if (!value || value->IsNull()) return {};
        return value->IsString() ? value->AsString() : value->Dump();
    }

private:
    Json _values;
};

class LocalReferrer : public IInstallReferrer {
public:
    Task<std::string> Query() override {
        co_await Shared<LocalBackEnd>().Call("referrer.query");
        // The same setting that `LocalAttribution` hands to its listener, so the two sources
        // agree.
        co_return Shared<LocalBackEnd>().Setting("referrer").AsString();
    }
};

class LocalUpdates : public IUpdateProvider {
public:
    Task<bool> IsUpdateAvailable() override {
        co_await Shared<LocalBackEnd>().Call("update.info");
        co_return Shared<LocalBackEnd>().Setting("updateAvailable").AsBool();
    }

    // Ends, fails or hangs as the settings say, and installs nothing.
    Task<> StartImmediateUpdate() override { return Shared<LocalBackEnd>().Call("update.start"); }
};

}  // namespace

void ProvideLocalProviders(World& world) {
    // Borrowed because the world already has this object as its shared back end. The reachability
    // is therefore the very object whose settings steer the other providers.
    world.ProvideBorrowed<IReachability>(world.Shared<LocalBackEnd>());
    world.Provide<IAppPlatform>(std::make_shared<LocalAppPlatform>());
    world.Provide<IRemoteConfigProvider>(std::make_shared<LocalRemoteConfig>());
    world.Provide<IAppStats>(std::make_shared<LocalAppStats>());
    world.Provide<ICloudAnalytics>(std::make_shared<LocalCloudAnalytics>());
    world.Provide<IEventService>(std::make_shared<LocalEventService>());
    world.Provide<IAttribution>(std::make_shared<LocalAttribution>());
    world.Provide<IInstallReferrer>(std::make_shared<LocalReferrer>());
    world.Provide<IUpdateProvider>(std::make_shared<LocalUpdates>());
    world.Provide<IReviewProvider>(std::make_shared<LocalReview>());
    world.Provide<IConsentProvider>(std::make_shared<LocalConsent>());
    // Takes the world because its constructor subscribes to the background changes.
    world.Provide<IAdProvider>(std::make_shared<LocalAds>(world));
}

}  // namespace Cragspire::Services
