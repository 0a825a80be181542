#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/remote_config/app_services_init.h"
#include "services/back_ends/analytics_back_ends.h"

namespace Cragspire::Analytics {

/// Hands each event to the analytics services that it names and that are ready.
class MobileAnalytics : public IAnalyticsLogger, public Scene::ILoadCondition, public ITickable, public Tracked {
public:
    void Construct(Services::AppServicesInit& appServices) { _appServices = &appServices; }
    bool IsInit() const override { return _isLoadInit; }
    void Init() override { StartTask(this, Activate()); }
    /// Starts the third service as soon as the device is found online.
    void Tick() override;

    void Log(const std::string& message, Networks networks) override { Send(message, {}, {}, networks); }
    void Log(const std::string& name, const std::string& key, const std::string& message, Networks networks) override;
    void LogRevenue(const std::string& name, const std::string& currency, double value) override;
    void LogRevenue(const AdRevenueEvent& revenue) override;

private:
    static constexpr float StartRetryPeriod = 3;  ///< Seconds.

    Task<> Activate();
    void Send(const std::string& name, const Json& keyData, const Services::EventParameters& parameters,
              Networks networks) const;

    Services::AppServicesInit* _appServices = nullptr;
    float _timeToInit = 0;
    bool _isEventServiceAsked = false;
    bool _isLoadInit = false;
};

/// Only logs.
class MockAnalytics : public IAnalyticsLogger, public Tracked {
public:
    void Log(const std::string& message, Networks /*networks*/) override {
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
