/*
 * Turns analytics calls into lines of the back end's record, each under the name of its service.
 * Most reports pass through `RecordIfAccepted`, where the settings may drop them. App statistics
 * also need an activation that allows data sending, and attribution answers a listener with the
 * install referrer from the settings.
 */
#include "services/providers/local_analytics.h"

#include "engine/base/enum_names.h"
#include "services/providers/local_back_end.h"

namespace Cragspire::Services {
namespace {

Json AsJson(const EventParameters& parameters) {
    Json object = Json::Object();
    for (const auto& [key, value] : parameters) object.Set(key, value);
    return object;
}

// Asking `Accepts` also logs and counts the call. One that is set to fail or to be silent is
// dropped, and the caller is not told.
void RecordIfAccepted(const std::string& call, std::string_view service, const std::string& event, Json parameters) {
    LocalBackEnd& backEnd = Shared<LocalBackEnd>();
    if (backEnd.Accepts(call)) backEnd.Record(service, event, std::move(parameters));
}

}  // namespace

void LocalAppStats::Activate(const Settings& settings) {
    // Throws before `_isActive` is touched, so a failed activation leaves the earlier state in
    // force.
    if (!Shared<LocalBackEnd>().Accepts("appStats.activate")) throw ProviderError("the activation is set to fail");
    _isActive = settings.dataSending;
}

void LocalAppStats::ReportEvent(const std::string& name, const Json& parameters) {
    // The switch is tested first, so an event sent while inactive does not count as a call and
    // uses up none of the set failures.
    if (_isActive) RecordIfAccepted("appStats.event", "AppStats", name, parameters);
}

void LocalAppStats::ReportRevenue(int64_t micros, const std::string& currency) {
    if (_isActive)
        RecordIfAccepted("appStats.revenue", "AppStats", "revenue",
                         Json::Object{{"micros", micros}, {"currency", currency}});
}

void LocalAppStats::ReportAdRevenue(double amount, const std::string& currency, AdKind kind,
                                    const std::string& network) {
    LocalBackEnd& backEnd = Shared<LocalBackEnd>();
    // Here the back end is asked before the switch is tested, so the call is counted, and a set
    // failure throws, even while sending is off.
    if (!backEnd.Accepts("appStats.adRevenue")) throw ProviderError("the report is set to fail");
    if (_isActive)
        backEnd.Record(
            "AppStats", "ad_revenue",
            Json::Object{{"amount", amount}, {"currency", currency}, {"type", EnumName(kind)}, {"network", network}});
}

void LocalCloudAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    RecordIfAccepted("cloudAnalytics.event", "CloudAnalytics", name, AsJson(parameters));
}

void LocalEventService::Start() {
    _isStarted = Shared<LocalBackEnd>().Accepts("events.start");
}

void LocalEventService::CustomEvent(const std::string& name, const EventParameters& parameters) {
    RecordIfAccepted("events.event", "Events", name, AsJson(parameters));
}

void LocalAttribution::SetDebug(bool isDebug) {
    Log::Info("[Provider] attribution.debug {}", isDebug);
}

void LocalAttribution::Init(const std::string& /*devKey*/, const std::string& /*appId*/, Ref<Listener> listener) {
    _listener = listener;
}

// The listener is answered before this returns, so `Init` has to come first.
void LocalAttribution::Start() {
    // Asked ahead of the listener test, so a start without a listener is still counted.
    const bool isStarted = Shared<LocalBackEnd>().Accepts("attribution.start");
    if (!_listener) return;
    if (isStarted) {
        _listener->OnConversionData(Shared<LocalBackEnd>().Setting("referrer").AsString());
    } else {
        _listener->OnConversionDataFailed("the start is set to fail");
    }
}

void LocalAttribution::LogAdRevenue(const std::string& network, const std::string& mediation,
                                    const std::string& currency, double revenue, const EventParameters& extras) {
    Json parameters =
        Json::Object{{"network", network}, {"mediation", mediation}, {"currency", currency}, {"revenue", revenue}};
    // The extras go in last, so one with the key "currency" replaces the currency given as an
    // argument.
    for (const auto& [key, value] : extras) parameters.Set(key, value);
    RecordIfAccepted("attribution.adRevenue", "Attribution", "ad_revenue", std::move(parameters));
}

}  // namespace Cragspire::Services
