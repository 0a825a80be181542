#pragma once

#include <map>

#include "core/remote_config/app_platform.h"

namespace Cragspire::Services {

/// What the local providers share: their settings, their record of events and the way they answer.
/// The settings are the content's providers.json, overridden by the data folder's. Nothing here touches a network.
class LocalBackEnd : public IReachability {
public:
    LocalBackEnd();

    /// Objects are merged member by member; any other value replaces the old one. Throws a `JsonError` for a
    /// wrong setting, and then changes nothing.
    void Override(const Json& settings);
    const Json& Setting(std::string_view name) const { return *_settings.Find(name); }
    bool IsOnline() const override { return Setting("online").AsBool(); }

    /// Ends when the call is due, fails with a `ProviderError`, or never ends, as the settings say of `name`,
    /// which runs from the provider to the detail: "ads.load.rewarded".
    Task<> Call(std::string name);
    /// The same for a call that answers at once: false when it fails or is silent.
    bool Accepts(const std::string& name);
    /// How often each call has been made.
    const std::map<std::string, int>& CallCounts() const { return _callCounts; }

    /// Appends a line to analytics.jsonl in the data folder.
    void Record(std::string_view service, const std::string& event, Json parameters) const;

private:
    struct Behaviour {
        float delay = 0;   ///< Seconds.
        int failures = 0;  ///< So many calls fail first.
        bool fail = false;
        bool silent = false;

        void Take(const Json& settings);
    };

    /// Counts the call, and says how it goes.
    Behaviour Begin(const std::string& name);

    Json _settings;
    std::map<std::string, int> _callCounts;
};

}  // namespace Cragspire::Services
