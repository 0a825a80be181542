#pragma once

// The analytics services, each reached as `Shared<I...>()`.

#include "core/remote_config/app_platform.h"

namespace Cragspire::Services {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// Takes events and revenue.
class IAppStats {
public:
    enum class AdKind { Banner, Interstitial, Rewarded, Other };

    struct Settings {
        std::string apiKey;
        bool crashReporting = false;
        int sessionTimeout = 0;  ///< Seconds.
        bool locationTracking = false;
        bool logs = false;
        bool dataSending = false;
        bool firstActivationAsUpdate = false;
    };

    virtual ~IAppStats() = default;
    /// Throws a `ProviderError` when it fails, as does `ReportAdRevenue`.
    virtual void Activate(const Settings& settings) = 0;
    /// `parameters` is a JSON object, or null.
    virtual void ReportEvent(const std::string& name, const Json& parameters) = 0;
    virtual void ReportRevenue(int64_t micros, const std::string& currency) = 0;
    virtual void ReportAdRevenue(double amount, const std::string& currency, AdKind kind,
                                 const std::string& network) = 0;
};

/// The app platform's analytics, usable once that has started.
class ICloudAnalytics {
public:
    static constexpr const char* CurrencyKey = "currency";
    static constexpr const char* ValueKey = "value";

    virtual ~ICloudAnalytics() = default;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// Takes every event once it has been started.
class IEventService {
public:
    virtual ~IEventService() = default;
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// Tells which campaign brought an install.
class IAttribution {
public:
    /// The game acts on none of the answers.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnConversionData(const std::string& /*data*/) {}
        virtual void OnConversionDataFailed(const std::string& /*error*/) {}
        virtual void OnAppOpenAttribution(const std::string& /*data*/) {}
        virtual void OnAppOpenAttributionFailed(const std::string& /*error*/) {}
    };

    virtual ~IAttribution() = default;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId, Ref<Listener> listener) = 0;
    virtual void Start() = 0;
    virtual void LogAdRevenue(const std::string& network, const std::string& mediation, const std::string& currency,
                              double revenue, const EventParameters& extras) = 0;
};

}  // namespace Cragspire::Services
