/*
 * Lets a script read the game's state as one JSON object, remember values from it, and check or
 * await them. `AddEngineState` is registered with the table as a contributor to that object, and
 * `state`, `keep`, `expect` and `until state` ask the table for it anew whenever they need it.
 * `keep` stores a value in the session under its pointer, where a later `expect` or `until state`
 * finds it through the word `kept`.
 */
#include <map>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/platform/preferences.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

using Engine::Json;

// Without an operator the value must equal the one given: for an actual 3, the words `>= 2` hold
// and a bare `2` does not. Ordering goes through doubles, equality through the JSON values
// themselves.
bool Satisfies(const Json& actual, Arguments& arguments, const std::map<std::string, Json>& kept,
               const std::string& pointer) {
    if (arguments.Accept("kept")) {
        // Found by the pointer's exact text, so it must be spelled as it was for `keep`.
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
    state.Set("errors", session.Errors());
    const std::optional<int> exitCode = world.ExitCode();
    // Null while there is no exit code, which keeps the key present and tells none from 0.
    state.Set("exit_code", exitCode ? Json(*exitCode) : Json());
    state.Set("cursor_locked", session.Input().IsCursorLocked());
    state.Set("urls", Json::Array(session.openedUrls.begin(), session.openedUrls.end()));
    const std::vector<std::string> sounds = world.Shared<Engine::AudioSystem>().Playing();
    state.Set("sounds", Json::Array(sounds.begin(), sounds.end()));
    const auto& stored = world.Shared<Engine::Preferences>();
    Json preferences = Json::Object();
    for (const auto& [key, value] : stored.All()) preferences.Set(key, value);
    state.Set("preferences", std::move(preferences));
    state.Set("save_failing", stored.IsSaveFailing());
}

}  // namespace

void AddStateCommands(CommandTable& table) {
    table.AddState(AddEngineState);

    // The table is captured by reference, here and in `valueAt`, so it must outlive its commands.
    table.Add("state", [&table](Call call) {
        const Json state = table.State(call.session);
        for (const auto& [key, value] : state.AsObject()) call.answer.Set(key, value);
    });
    // Through its text, so that a script compares with exactly what `state` prints.
    const auto valueAt = [&table](Session& session, const std::string& pointer) {
        return Json::Parse(ValueAt(table.State(session), pointer).Dump());
    };
    table.Add("keep", [valueAt](Call call) {
        const std::string pointer = call.arguments.Word();
        // Keeping the same pointer again replaces the earlier value.
        call.session.kept[pointer] = valueAt(call.session, pointer);
    });
    table.Add("expect", [valueAt](Call call) {
        const std::string pointer = call.arguments.Word();
        const Json actual = valueAt(call.session, pointer);
        if (!Satisfies(actual, call.arguments, call.session.kept, pointer))
            throw std::runtime_error(pointer + " is " + actual.Dump());
    });
    // The comparison's words are read afresh at every frame, since reading them uses them up.
    table.Add("until state", [valueAt](Call call) {
        const std::string pointer = call.arguments.Word();
        const Arguments comparison = std::exchange(call.arguments, Arguments(""));
        call.session.RunUntil(
            [&] {
                Arguments words = comparison;
                return Satisfies(valueAt(call.session, pointer), words, call.session.kept, pointer);
            },
            Session::UsualLimit, pointer + " as asked");
    });
}

}  // namespace Drive
