/*
 * Finds a command by its first one or two words and runs it, and fills placeholders in script
 * lines from a JSON state. Each call of State builds that state afresh, running the sections in
 * the order they were added, and ValueAt walks it by pointer. Unknown commands, missing values and
 * leftover arguments all surface as exceptions.
 */
#include "tools/drive/command_table.h"

#include <charconv>
#include <stdexcept>

namespace Drive {
namespace {

using Engine::Json;

// Turns "~0" into "~" and "~1" into "/" in one pass. Moving on past each replacement keeps "~01"
// as "~1" rather than decoding it again to a slash.
std::string UnescapePointerStep(std::string step) {
    for (std::size_t at = 0; (at = step.find('~', at)) != step.npos; ++at) {
        if (step[at + 1] == '0' || step[at + 1] == '1') step.replace(at, 2, step[at + 1] == '0' ? "~" : "/");
    }
    return step;
}

// An array step must be a number from its first character to its last: "2" is an index, while
// "2x", "-1" and an empty step give null, as does an index past the end.
const Json* ChildOf(const Json& parent, const std::string& step) {
    if (!parent.IsArray()) return parent.Find(step);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
    const bool isIndex = error == std::errc() && end == step.data() + step.size();
    return isIndex && index < parent.AsArray().size() ? &parent.AsArray()[index] : nullptr;
}

}  // namespace

Json ValueAt(const Json& root, const std::string& pointer) {
    if (!pointer.starts_with('/')) throw std::runtime_error("a pointer starts with a slash");
    const Json* value = &root;
    // The bound is inclusive so that a pointer ending in a slash still has a last, empty step.
    // After the real last step, start is size + 1 and the loop ends.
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

void CommandTable::Add(const std::string& name, Command command) {
    if (!_commands.emplace(name, std::move(command)).second) throw std::logic_error("two commands are named " + name);
}

void CommandTable::Run(Call call) const {
    std::string name = call.arguments.Word();
    // A one-word command wins over a two-word one that begins with the same word, so the second
    // word is taken only when the first names nothing.
    if (!_commands.contains(name) && !call.arguments.AtEnd()) name += " " + call.arguments.Word();
    const auto command = _commands.find(name);
    if (command == _commands.end()) throw UnknownCommand("unknown command: " + name);
    command->second(call);
    call.arguments.ExpectEnd();
}

Engine::Json CommandTable::State(Session& session) const {
    Engine::Json state = Engine::Json::Object();
    for (const StateSection& section : _sections) section(session, state);
    return state;
}

std::string CommandTable::Expand(Session& session, const std::string& line) const {
    std::string expanded;
    std::optional<Json> state;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t open = line.find("{/", at);
        const std::size_t close = open == line.npos ? line.npos : line.find('}', open);
        if (close == line.npos) {
            expanded += line.substr(at);
            break;
        }
        // Built at the first placeholder and kept for the rest of the line, so all its values come
        // from the same moment and a line without placeholders costs no state. In "wait {/a}",
        // open is 5 and close is 8, which gives the pointer "/a". Text put in is not searched for
        // further placeholders.
        if (!state) state = State(session);
        const Json value = ValueAt(*state, line.substr(open + 1, close - open - 1));
        expanded += line.substr(at, open - at);
        expanded += value.IsString() ? value.AsString() : value.Dump();
        at = close + 1;
    }
    return expanded;
}

}  // namespace Drive
