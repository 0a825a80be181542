/*
 * Declares the two loggers that the game can put behind `IAnalyticsLogger`: one that delivers to
 * real services and one that writes to the log. The first is also a load condition and is ticked,
 * because its services start at different moments and events may come before they are ready.
 */
#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/remote_config/app_services_init.h"
#include "services/analytics/pending_events.h"
#include "services/back_ends/analytics_back_ends.h"

namespace Cragspire::Analytics {

/// Hands each event to the analytics services that it names, each as soon as that service has started.
class MobileAnalytics : public IAnalyticsLogger, public Scene::ILoadCondition, public ITickable, public Tracked {
public:
    // Must come before the first event or tick, since `IsCloudStarted` uses the pointer without a
    // check. The object has to outlive this one.
    void Construct(Services::AppServicesInit& appServices) { _appServices = &appServices; }
    // Says that the start-up step is over, not that any service is running; it becomes true even
    // when AppStats fails to activate.
    bool IsInit() const override { return _isLoadInit; }
    void Init() override { StartTask(this, Activate()); }
    /// Starts the third service as soon as the device is found online, and hands each service that has started
    /// what waited for it.
    void Tick() override;

    // A bare message becomes the event's name and carries no parameters.
    void Log(const std::string& message, Networks networks) override { Send({.name = message}, networks); }
    void Log(const std::string& name, const std::string& key, const std::string& message, Networks networks) override;
    void LogRevenue(const std::string& name, const std::string& currency, double value) override;
    void LogRevenue(const AdRevenueEvent& revenue) override;

private:
    static constexpr float StartRetryPeriod = 3;  ///< Seconds.

    Task<> Activate();
    void StartEventService();
    void Send(const AnalyticsEvent& event, Networks networks);
    bool IsCloudStarted() const { return _appServices->IsInit(); }
    // Asked anew each time, because starting the service is only a request and it may become ready
    // later.
    static bool IsEventServiceStarted() { return Shared<Services::IEventService>().IsStarted(); }
    static void SendToAppStats(const AnalyticsEvent& event);
    static void SendToCloud(const AnalyticsEvent& event);
    static void SendToEventService(const AnalyticsEvent& event);

    Services::AppServicesInit* _appServices = nullptr;
    // Time since the last online check; it stops counting once the service has been asked to
    // start.
    float _timeToInit = 0;
    // Set when `Start` has been called, which is not yet the same as started.
    bool _isEventServiceAsked = false;
    bool _isAppStatsActive = false;
    bool _isLoadInit = false;
    // One queue for each service, so that a slow or failed one does not hold back events for the
    // others.
    PendingEvents _forAppStats;
    PendingEvents _forCloud;
    PendingEvents _forEventService;
};

/// Only logs.
class MockAnalytics : public IAnalyticsLogger, public Tracked {
public:
    void Log(const std::string& message, Networks /*networks*/) override {
        // `Log::Info` still finds the logger although this class has a method named `Log`, since a
        // name before `::` is not looked up among functions.
        Log::Info("Analytics send event: {}", message);
    }
    void Log(const std::string& name, const std::string& key, const std::string& message,
             Networks /*networks*/) override {
        Log::Info("Analytics send key: {} \n with event: {} : {}", name, key, message);
    }
    void LogRevenue(const std::string& name, const std::string& currency, double value) override {
        Log::Info("Analytics send key: {} \n with currency: {}, value: {}", name, currency, value);
    }
    void LogRevenue(const AdRevenueEvent& revenue) override {
        Log::Info("Analytics send revenue: {}", revenue.ToString());
    }
};

}  // namespace Cragspire::Analytics
