/*
 * Delivers events to three analytics services that become ready at different times. Each has its
 * own queue: `Send` passes an event through it together with the service's present state, and
 * `Tick` flushes it once the service is up. `Activate` starts the first service,
 * `StartEventService` the third, and the cloud follows the app services set in `Construct`. Ad
 * revenue takes a direct way, past the queues.
 */
#include "services/analytics/mobile_analytics.h"

#include "core/remote_config/service_settings.h"

namespace Cragspire::Analytics {
namespace {

using Services::IAppStats;
using Services::ICloudAnalytics;
using Services::IEventService;

// Takes a copy so that it can lower the case: "Rewarded" and "rewarded" give the same kind.
// Formats without a kind of their own, such as "mrec" and "app open", become `Other`.
IAppStats::AdKind KindOfFormat(std::string format) {
    for (char& letter : format) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (format == "banner") return IAppStats::AdKind::Banner;
    if (format == "interstitial") return IAppStats::AdKind::Interstitial;
    if (format == "rewarded") return IAppStats::AdKind::Rewarded;
    return IAppStats::AdKind::Other;
}

}  // namespace

Task<> MobileAnalytics::Activate() {
    try {
        Shared<IAppStats>().Activate({.apiKey = Services::ServiceSettings::Get().appStatsKey,
                                      .sessionTimeout = 30,
                                      .locationTracking = true,
                                      .dataSending = true});
        _isAppStatsActive = true;
    } catch (const Services::ProviderError& error) {
        // A failure here does not stop the loading. `_isAppStatsActive` stays false, so events for
        // this service are not sent.
        Log::Error("AppStats cannot be activated: {}", error.what());
    }
    // Puts the end of the loading at least one frame after the start, so `OnObjectInit` is not
    // raised from within `Init`.
    co_await NextFrame();
    _isLoadInit = true;
    OnObjectInit.Raise();
}

void MobileAnalytics::Tick() {
    StartEventService();
    _forAppStats.Flush(_isAppStatsActive, SendToAppStats);
    _forCloud.Flush(IsCloudStarted(), SendToCloud);
    _forEventService.Flush(IsEventServiceStarted(), SendToEventService);
}

void MobileAnalytics::StartEventService() {
    if (_isEventServiceAsked) return;
    // The first check comes after a full period, not at once. If the device is offline then, the
    // count starts over and the next check comes about 3 seconds later. Once online, the service
    // is asked to start a single time.
    if (_timeToInit >= StartRetryPeriod) {
        _timeToInit = 0;
        _isEventServiceAsked = Shared<Services::IReachability>().IsOnline();
        if (_isEventServiceAsked) Shared<IEventService>().Start();
    }
    _timeToInit += Time().Delta();
}

void MobileAnalytics::Log(const std::string& name, const std::string& key, const std::string& message,
                          Networks networks) {
    // The same pair is carried in two shapes: `keyData` for AppStats, and `parameters` for the
    // other two services.
    Send({.name = name, .keyData = Json::Object{{"Key", key}, {"Data", message}}, .parameters = {{key, message}}},
         networks);
}

void MobileAnalytics::Send(const AnalyticsEvent& event, Networks networks) {
    if (Includes(networks, Networks::AppStats)) _forAppStats.Deliver(_isAppStatsActive, event, SendToAppStats);
    if (Includes(networks, Networks::CloudAnalytics)) _forCloud.Deliver(IsCloudStarted(), event, SendToCloud);
    // This delivery does not look at `networks`, which selects only between the two services
    // above.
    _forEventService.Deliver(IsEventServiceStarted(), event, SendToEventService);
}

void MobileAnalytics::SendToAppStats(const AnalyticsEvent& event) {
    Shared<IAppStats>().ReportEvent(event.name, event.keyData);
}

void MobileAnalytics::SendToCloud(const AnalyticsEvent& event) {
    Shared<ICloudAnalytics>().LogEvent(event.name, event.parameters);
}

void MobileAnalytics::SendToEventService(const AnalyticsEvent& event) {
    Shared<IEventService>().CustomEvent(event.name, event.parameters);
}

void MobileAnalytics::LogRevenue(const std::string& name, const std::string& currency, double value) {
    // Purchases reach the cloud like an ordinary event, with the value written out as text, and
    // wait in the same queue if it has not started.
    _forCloud.Deliver(IsCloudStarted(),
                      {.name = name,
                       .parameters = {{ICloudAnalytics::CurrencyKey, currency},
                                      {ICloudAnalytics::ValueKey, fmt::format("{}", value)}}},
                      SendToCloud);
    Shared<IAppStats>().ReportRevenue(static_cast<int64_t>(value), currency);
}

// Called from the ad's payment handler, so a provider error is caught and logged here instead of
// passing into that handler. The report is not tried again.
void MobileAnalytics::LogRevenue(const AdRevenueEvent& revenue) {
    try {
        Shared<IAppStats>().ReportAdRevenue(revenue.Value, revenue.Currency, KindOfFormat(revenue.Format),
                                            revenue.Network);
    } catch (const Services::ProviderError& error) {
        Log::Error("The ad revenue cannot be reported: {}", error.what());
    }
}

}  // namespace Cragspire::Analytics
