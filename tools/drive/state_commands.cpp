#include <charconv>
#include <map>
#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

using Engine::Json;

std::string UnescapePointerStep(std::string step) {
    for (std::size_t at = 0; (at = step.find('~', at)) != step.npos; ++at) {
        if (step[at + 1] == '0' || step[at + 1] == '1') step.replace(at, 2, step[at + 1] == '0' ? "~" : "/");
    }
    return step;
}

const Json* ChildOf(const Json& parent, const std::string& step) {
    if (!parent.IsArray()) return parent.Find(step);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
    const bool isIndex = error == std::errc() && end == step.data() + step.size();
    return isIndex && index < parent.AsArray().size() ? &parent.AsArray()[index] : nullptr;
}

/// Follows a JSON pointer. A last step "length" counts an array's elements.
Json ValueAt(const Json& root, const std::string& pointer) {
    if (!pointer.starts_with('/')) throw std::runtime_error("a pointer starts with a slash");
    const Json* value = &root;
    for (std::size_t start = 1; start <= pointer.size();) {
        const std::size_t end = std::min(pointer.find('/', start), pointer.size());
        const std::string step = UnescapePointerStep(pointer.substr(start, end - start));
        if (value->IsArray() && step == "length" && end == pointer.size())
            return static_cast<int>(value->AsArray().size());
        value = ChildOf(*value, step);
        if (!value) throw std::runtime_error("the state has no " + pointer.substr(0, end));
        start = end + 1;
    }
    return *value;
}

/// Values that `keep` put aside, by their pointers, for an `expect ... kept` after a relaunch.
using KeptValues = std::map<std::string, Json>;

bool Satisfies(const Json& actual, Arguments& arguments, const KeptValues& kept, const std::string& pointer) {
    if (arguments.Accept("kept")) {
        const auto found = kept.find(pointer);
        if (found == kept.end()) throw std::runtime_error("nothing was kept at " + pointer);
        return actual == found->second;
    }
    if (arguments.Accept(">")) return actual.AsDouble() > arguments.Value().AsDouble();
    if (arguments.Accept(">=")) return actual.AsDouble() >= arguments.Value().AsDouble();
    if (arguments.Accept("<")) return actual.AsDouble() < arguments.Value().AsDouble();
    if (arguments.Accept("<=")) return actual.AsDouble() <= arguments.Value().AsDouble();
    if (arguments.Accept("!=")) return actual != arguments.Value();
    return actual == arguments.Value();
}

void AddEngineState(Session& session, Json& state) {
    Engine::World& world = session.GetWorld();
    state.Set("scene", world.SceneName());
    state.Set("time", world.GetClock().Now());
    state.Set("errors", Engine::Log::ErrorCount());
    state.Set("cursor_locked", session.Input().IsCursorLocked());
    state.Set("urls", Json::Array(session.openedUrls.begin(), session.openedUrls.end()));
    const std::vector<std::string> sounds = world.Shared<Engine::AudioSystem>().Playing();
    state.Set("sounds", Json::Array(sounds.begin(), sounds.end()));
    Json preferences = Json::Object();
    for (const auto& [key, value] : world.Shared<Engine::Preferences>().All()) preferences.Set(key, value);
    state.Set("preferences", std::move(preferences));
}

}  // namespace

void AddStateCommands(CommandTable& table) {
    table.AddState(AddEngineState);

    table.Add("state", [&table](Call call) {
        const Json state = table.State(call.session);
        for (const auto& [key, value] : state.AsObject()) call.answer.Set(key, value);
    });
    // Through its text, so that a script compares with exactly what `state` prints.
    const auto valueAt = [&table](Session& session, const std::string& pointer) {
        return Json::Parse(ValueAt(table.State(session), pointer).Dump());
    };
    auto kept = std::make_shared<KeptValues>();
    table.Add("keep", [valueAt, kept](Call call) {
        const std::string pointer = call.arguments.Word();
        (*kept)[pointer] = valueAt(call.session, pointer);
    });
    table.Add("expect", [valueAt, kept](Call call) {
        const std::string pointer = call.arguments.Word();
        const Json actual = valueAt(call.session, pointer);
        if (!Satisfies(actual, call.arguments, *kept, pointer))
            throw std::runtime_error(pointer + " is " + actual.Dump());
    });
}

}  // namespace Drive
