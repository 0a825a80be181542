#include "services/analytics/mobile_analytics.h"

#include "core/remote_config/service_settings.h"

namespace Cragspire::Analytics {
namespace {

using Services::IAppStats;
using Services::ICloudAnalytics;
using Services::IEventService;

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
    } catch (const Services::ProviderError& error) {
        Log::Error("AppStats cannot be activated: {}", error.what());
    }
    co_await NextFrame();
    _isLoadInit = true;
    OnObjectInit.Raise();
}

void MobileAnalytics::Tick() {
    if (_isEventServiceAsked) return;
    if (_timeToInit >= StartRetryPeriod) {
        _timeToInit = 0;
        _isEventServiceAsked = Shared<Services::IReachability>().IsOnline();
        if (_isEventServiceAsked) Shared<IEventService>().Start();
    }
    _timeToInit += Time().Delta();
}

void MobileAnalytics::Log(const std::string& name, const std::string& key, const std::string& message,
                          Networks networks) {
    Send(name, Json::Object{{"Key", key}, {"Data", message}}, {{key, message}}, networks);
}

void MobileAnalytics::Send(const std::string& name, const Json& keyData, const Services::EventParameters& parameters,
                           Networks networks) const {
    if (Includes(networks, Networks::AppStats)) Shared<IAppStats>().ReportEvent(name, keyData);
    if (Includes(networks, Networks::CloudAnalytics) && _appServices->IsInit())
        Shared<ICloudAnalytics>().LogEvent(name, parameters);
    if (IEventService& events = Shared<IEventService>(); events.IsStarted()) events.CustomEvent(name, parameters);
}

void MobileAnalytics::LogRevenue(const std::string& name, const std::string& currency, double value) {
    if (_appServices->IsInit()) {
        Shared<ICloudAnalytics>().LogEvent(
            name, {{ICloudAnalytics::CurrencyKey, currency}, {ICloudAnalytics::ValueKey, fmt::format("{}", value)}});
    }
    Shared<IAppStats>().ReportRevenue(static_cast<int64_t>(value), currency);
}

void MobileAnalytics::LogRevenue(const AdRevenueEvent& revenue) {
    try {
        Shared<IAppStats>().ReportAdRevenue(revenue.Value, revenue.Currency, KindOfFormat(revenue.Format),
                                            revenue.Network);
    } catch (const Services::ProviderError& error) {
        Log::Error("The ad revenue cannot be reported: {}", error.what());
    }
}

}  // namespace Cragspire::Analytics
