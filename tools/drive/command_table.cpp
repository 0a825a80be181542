#include "tools/drive/command_table.h"

#include <stdexcept>

namespace Drive {

void CommandTable::Add(const std::string& name, Command command) {
    if (!_commands.emplace(name, std::move(command)).second) throw std::logic_error("two commands are named " + name);
}

void CommandTable::Run(Call call) const {
    std::string name = call.arguments.Word();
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

}  // namespace Drive
