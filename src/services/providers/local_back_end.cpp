/*
 * Decides from layered JSON settings how a provider's call turns out, and writes events to a file.
 * The constructor reads the content's settings and lays the data folder's over them through
 * `Override`. `Call` and `Accepts` both go through `Begin`, which counts the call and gathers its
 * behaviour from the general to the specific. The counts last as long as the object, so a set
 * number of failures is used up once per call name.
 */
#include "services/providers/local_back_end.h"

#include <filesystem>
#include <fstream>

#include "engine/base/json_convert.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace Cragspire::Services {
namespace {

/// Bytes. A full record replaces the previous one, so two of this size are the most there ever is.
constexpr uintmax_t RecordLimit = 512 * 1024;

// Works on a copy of `base` and descends where both sides are objects. {"a": {"x": 1, "y": 2}}
// changed by {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}.
Json Merged(Json base, const Json& changes) {
    if (!base.IsObject() || !changes.IsObject()) return changes;
    for (const auto& [key, value] : changes.AsObject()) {
        const Json* old = base.Find(key);
        base.Set(key, old ? Merged(*old, value) : value);
    }
    return base;
}

}  // namespace

LocalBackEnd::LocalBackEnd() : _settings(Json::Parse(GetContent().ReadFile("providers.json"))) {
    const std::string& folder = Shared<Application>().dataFolder;
    if (folder.empty()) return;
    // Only the data folder's file is guarded. A mistake there is logged and the content's settings
    // stay as they were, while an error in the content's own file leaves the constructor.
    try {
        if (const std::optional<std::string> text = ReadFileIfPresent(folder + "/providers.json"))
            Override(Json::Parse(*text));
    } catch (const std::exception& error) {
        Log::Error("{}/providers.json is ignored: {}", folder, error.what());
    }
}

void LocalBackEnd::Override(const Json& settings) {
    for (const auto& [key, value] : settings.AsObject()) {
        const Json* old = _settings.Find(key);
        if (!old) throw JsonError("unknown setting " + key);
        // A top-level setting keeps its kind. What is neither a bool nor a string has to be an
        // object.
        const bool isSameType = old->IsBool() ? value.IsBool() : old->IsString() ? value.IsString() : value.IsObject();
        if (!isSameType) throw JsonError(key + " cannot be " + value.Dump());
    }
    Json merged = Merged(_settings, settings);
    // A trial run on throwaway behaviours: a wrong key under "calls" throws here, before
    // `_settings` is replaced.
    for (const auto& call : merged.Find("calls")->AsObject()) Behaviour().Take(call.value);
    _settings = std::move(merged);
}

// Fields that `settings` does not name keep their values, which lets `Begin` lay several entries
// over one another.
void LocalBackEnd::Behaviour::Take(const Json& settings) {
    for (const auto& [key, value] : settings.AsObject()) {
        if (key == "delay") {
            delay = value.AsFloat();
        } else if (key == "failures") {
            failures = value.AsInt();
        } else if (key == "fail") {
            fail = value.AsBool();
        } else if (key == "silent") {
            silent = value.AsBool();
        } else {
            throw JsonError("unknown behaviour " + key);
        }
    }
}

LocalBackEnd::Behaviour LocalBackEnd::Begin(const std::string& name) {
    Log::Info("[Provider] {}", name);
    Behaviour behaviour;
    const auto take = [&](std::string_view key) {
        if (const Json* settings = Setting("calls").Find(key)) behaviour.Take(*settings);
    };
    take("all");
    // For "ads.load.rewarded" this takes "ads", then "ads.load". With "all" before and the full
    // name after, the most specific entry wins, field by field.
    for (size_t dot = name.find('.'); dot != name.npos; dot = name.find('.', dot + 1)) take(name.substr(0, dot));
    take(name);
    // With `failures` at 2, the first and second calls of this name fail and the third goes by
    // `fail` alone.
    if (++_callCounts[name] <= behaviour.failures) behaviour.fail = true;
    return behaviour;
}

Task<> LocalBackEnd::Call(std::string name) {
    const Behaviour behaviour = Begin(name);
    co_await DelayUnscaled(behaviour.delay);
    // Stands before the failure, so a call that is both silent and failing never ends.
    if (behaviour.silent) co_await WaitUntil([] { return false; });
    if (behaviour.fail) throw ProviderError(name + " is set to fail");
}

// Has no way to wait, so a set delay has no effect here.
bool LocalBackEnd::Accepts(const std::string& name) {
    const Behaviour behaviour = Begin(name);
    return !behaviour.fail && !behaviour.silent;
}

void LocalBackEnd::Record(std::string_view service, const std::string& event, Json parameters) const {
    const std::string& folder = Shared<Application>().dataFolder;
    if (folder.empty()) return;
    if (parameters.IsNull()) parameters = Json::Object();

    // Statistics are not worth an error: a full disk just loses them.
    const std::string path = folder + "/analytics.jsonl";
    std::error_code missing;
    // `file_size` gives the largest possible number for a file that is not there, so the error has
    // to be tested too. The overload with an error code keeps a failed rename from throwing.
    if (std::filesystem::file_size(path, missing) > RecordLimit && !missing)
        std::filesystem::rename(path, path + ".old", missing);
    std::ofstream(path, std::ios::app)
        << Json(Json::Object{{"service", service}, {"event", event}, {"parameters", std::move(parameters)}}).Dump()
        << '\n';
}

}  // namespace Cragspire::Services
