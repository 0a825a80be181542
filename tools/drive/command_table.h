#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/drive/arguments.h"
#include "tools/drive/session.h"

namespace Drive {

/// Follows a JSON pointer into `root`; a last step "length" counts an array's elements. Throws where there is nothing.
Engine::Json ValueAt(const Engine::Json& root, const std::string& pointer);

struct UnknownCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a command is given. It fails by throwing.
struct Call {
    Session& session;
    Arguments& arguments;
    Engine::Json& answer;  ///< An object; `Set` what the command has to report.
};

/// Every command, and every section of `state`. Each family of commands has a file, and a line in commands.h.
class CommandTable {
public:
    using Command = std::function<void(Call)>;
    /// Sets its members on the state.
    using StateSection = std::function<void(Session&, Engine::Json& state)>;

    /// `name` is one word or two: "wait", "until scene".
    void Add(const std::string& name, Command command);
    void AddState(StateSection section) { _sections.push_back(std::move(section)); }
    /// Makes what gives the player's input before each frame of one `measure`; it may make nothing.
    std::function<std::function<void()>(Session&)> makeAutopilot;

    /// Runs the command that `call.arguments` starts with.
    void Run(Call call) const;
    Engine::Json State(Session& session) const;
    /// Puts in place of each `{/pointer}` in a script's line that value of `state`, a text without its quotes.
    std::string Expand(Session& session, const std::string& line) const;

private:
    std::map<std::string, Command> _commands;
    std::vector<StateSection> _sections;
};

}  // namespace Drive
