#pragma once

#include "core/game.h"

namespace Engine {
class Node;
}

namespace Cragspire::Analytics {

/// The services that an event goes to. Content lists them by name: ["AppStats", "CloudAnalytics"].
enum class Networks { None = 0, AppStats = 1, CloudAnalytics = 2, GameStats = 4, All = 7 };

constexpr Networks operator|(Networks a, Networks b) {
    return static_cast<Networks>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Includes(Networks set, Networks network) {
    return (static_cast<int>(set) & static_cast<int>(network)) != 0;
}
void ReadField(const Node& node, Networks& networks);

/// One paid showing of an ad.
struct AdRevenueEvent {
    std::string Platform;
    std::string Format;
    std::string Network;
    std::string Currency;
    double Value = 0;        ///< In units of the currency.
    std::string Identifier;  ///< Of the ad unit.

    std::string ToString() const {
        return fmt::format("{} {} {} {} {} {}", Platform, Format, Network, Currency, Value, Identifier);
    }
};

/// Where every analytics event goes. One for a service that has not started yet waits for it.
class IAnalyticsLogger {
public:
    using Networks = Analytics::Networks;

    virtual ~IAnalyticsLogger() = default;
    virtual void Log(const std::string& message, Networks networks) = 0;
    virtual void Log(const std::string& name, const std::string& key, const std::string& message,
                     Networks networks) = 0;
    /// `value` is in millionths of the currency.
    virtual void LogRevenue(const std::string& name, const std::string& currency, double value) = 0;
    virtual void LogRevenue(const AdRevenueEvent& revenue) = 0;
    /// The game sells nothing for money, so no service hears of it.
    virtual void LogInAppRevenue(double /*value*/, const std::string& /*valueCurrency*/,
                                 const std::string& /*duplicationId*/) {}
};

}  // namespace Cragspire::Analytics
