#pragma once

// What the core asks of the world outside the game. Each is reached as `Shared<I...>()`, and handed in at launch.

#include "core/game.h"
#include "engine/base/date_time.h"

namespace Cragspire::Services {

/// How a provider's operation fails. Its tasks end in a later frame, on the main thread, or never.
struct ProviderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool IsOnline() const = 0;
};

/// The service behind the cloud analytics, the remote values and the crash reports.
class IAppPlatform {
public:
    struct Settings {
        bool collectAnalytics = false;
        double sessionTimeout = 0;  ///< Seconds.
        bool uncaughtExceptionsAreFatal = false;
    };

    virtual ~IAppPlatform() = default;
    /// Fails with the status when the service cannot run on this device.
    virtual Task<> CheckDependencies() = 0;
    virtual void Configure(const Settings& settings) = 0;
};

class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;
    /// Gives the time of the fetch.
    virtual Task<DateTime> FetchAndActivate() = 0;
    /// Empty when there is no such parameter.
    virtual std::string GetString(const std::string& parameter) const = 0;
};

}  // namespace Cragspire::Services
