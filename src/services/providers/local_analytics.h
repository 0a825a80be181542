/*
 * Declares four providers that differ in what they keep between calls: a sending switch, the
 * outcome of a start, a listener, or nothing at all.
 */
#pragma once

// The analytics services as local providers: whatever they are sent goes into the back end's record.

#include "services/back_ends/analytics_back_ends.h"

namespace Cragspire::Services {

class LocalAppStats : public IAppStats {
public:
    void Activate(const Settings& settings) override;
    void ReportEvent(const std::string& name, const Json& parameters) override;
    void ReportRevenue(int64_t micros, const std::string& currency) override;
    void ReportAdRevenue(double amount, const std::string& currency, AdKind kind, const std::string& network) override;

private:
    // False until `Activate` succeeds with data sending on. A later activation with it off stops
    // the records again.
    bool _isActive = false;
};

class LocalCloudAnalytics : public ICloudAnalytics {
public:
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
};

class LocalEventService : public IEventService {
public:
    void Start() override;
    bool IsStarted() const override { return _isStarted; }
    void CustomEvent(const std::string& name, const EventParameters& parameters) override;

private:
    // Holds the answer to the latest `Start`, so a refused start can be tried again, and a refused
    // restart sets it back to false.
    bool _isStarted = false;
};

class LocalAttribution : public IAttribution {
public:
    void SetDebug(bool isDebug) override;
    void Init(const std::string& devKey, const std::string& appId, Ref<Listener> listener) override;
    void Start() override;
    void LogAdRevenue(const std::string& network, const std::string& mediation, const std::string& currency,
                      double revenue, const EventParameters& extras) override;

private:
    // Null until `Init`. While it is null, `Start` reports to nobody.
    Ref<Listener> _listener;
};

}  // namespace Cragspire::Services
