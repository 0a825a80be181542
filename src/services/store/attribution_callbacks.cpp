/*
 * Starts the attribution after finding out where the install came from, and forwards ad revenue to
 * it. OnCreate starts a task that queries the install referrer and sets isOrganicUser; IsSkipped
 * combines that with the skipOrganicUsers setting, and both the start and LogAdRevenue obey it.
 */
#include "services/store/attribution_callbacks.h"

#include "core/extensions/flag_text.h"
#include "engine/content/fields.h"
#include "services/back_ends/ad_back_ends.h"
#include "services/back_ends/store_back_ends.h"

namespace Cragspire {
namespace {

/// How the store marks an install that no campaign brought.
constexpr std::string_view OrganicMarker = "utm_source=google-play";

}  // namespace

void AttributionCallbacks::Describe(Fields& fields) {
    fields.Required("attributionDevKey", attributionDevKey);
    fields("iosAppId", iosAppId);
    fields("skipOrganicUsers", skipOrganicUsers);
}

void AttributionCallbacks::OnCreate() {
    Singleton::OnCreate();
    // The base class settles which object is the instance, so its OnCreate runs first; any other
    // object stops here and does not start the attribution a second time.
    if (instance() != this) return;
    Log::Info("[AttributionCallbacks] skipOrganicUsers={}", FlagText(skipOrganicUsers));
    Start(StartUnlessOrganic());
}

Task<> AttributionCallbacks::StartUnlessOrganic() {
    try {
        const std::string referrer = co_await Shared<Services::IInstallReferrer>().Query();
        Log::Info("[AttributionCallbacks] InstallReferrer={}", referrer);
        // An empty referrer counts as organic, and so does one with the marker anywhere in it:
        // "utm_source=google-play&utm_medium=organic" is organic, "utm_source=partner" is not.
        isOrganicUser = referrer.empty() || referrer.find(OrganicMarker) != referrer.npos;
    } catch (const Services::ProviderError& error) {
        Log::Info("[AttributionCallbacks] InstallReferrer error: {} → считаем органику", error.what());
        // An unknown source is treated like an organic one, so with skipOrganicUsers on, a failed
        // query means no attribution in this run.
        isOrganicUser = true;
    }
    // With skipOrganicUsers off this never holds, and the attribution starts for organic installs
    // too.
    if (IsSkipped()) {
        Log::Info("[AttributionCallbacks] Organic user: the attribution is not started");
        co_return;
    }

    Log::Info("[AttributionCallbacks] Initializing the attribution");
    Services::IAttribution& attribution = Shared<Services::IAttribution>();
    attribution.SetDebug(false);
    // Init gets the keys and this object as the listener, and comes before Start.
    attribution.Init(attributionDevKey, iosAppId, this);
    attribution.Start();
}

void AttributionCallbacks::LogAdRevenue(const std::string& network, const std::string& adUnitId,
                                        const std::string& adFormat, const std::string& currency, double revenue) {
    // Being static, the method can be called when no instance exists; the revenue is then logged
    // as not sent and dropped.
    if (!instance()) {
        Log::Info("[AttributionCallbacks] The attribution is not initialised");
    } else if (instance()->IsSkipped()) {
        Log::Info("[AttributionCallbacks] Органика — пропускаем AdRevenue лог");
    } else {
        Log::Info("[AttributionCallbacks] LogAdRevenue");
        const std::string mediation = Shared<Services::IAdProvider>().PlatformName();
        // The ad provider's platform name goes along as the mediation, and the ad unit and format
        // as extra parameters.
        Shared<Services::IAttribution>().LogAdRevenue(network, mediation, currency, revenue,
                                                      {{"ad_unit", adUnitId}, {"ad_type", adFormat}});
    }
}

}  // namespace Cragspire
