#pragma once

#include <deque>

#include "core/game.h"
#include "services/back_ends/analytics_back_ends.h"

namespace Cragspire::Analytics {

/// One event as a service is handed it.
struct AnalyticsEvent {
    std::string name;
    Json keyData;  ///< The JSON parameter form, for the services that take one.
    Services::EventParameters parameters;
};

/// The events of one service that came before it started: they reach it, in order and once, when it has. A service
/// that never starts never gets them.
class PendingEvents {
public:
    /// Hands the event on through `send` when the service has started, after whatever waited for it; else keeps it.
    template <class Send>
    void Deliver(bool isStarted, AnalyticsEvent event, Send&& send) {
        if (!isStarted) return Keep(std::move(event));
        Flush(true, send);
        send(event);
    }

    /// Hands on what waited, once the service has started.
    template <class Send>
    void Flush(bool isStarted, Send&& send) {
        while (isStarted && !_events.empty()) {
            const AnalyticsEvent event = std::move(_events.front());
            _events.pop_front();
            send(event);
        }
    }

private:
    /// A device that stays offline must not hoard a whole session for a service that never comes; the first so many
    /// are kept, the first start among them.
    static constexpr size_t MaxKept = 256;

    void Keep(AnalyticsEvent event) {
        if (_events.size() < MaxKept) _events.push_back(std::move(event));
    }

    std::deque<AnalyticsEvent> _events;
};

}  // namespace Cragspire::Analytics
