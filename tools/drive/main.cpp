#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "tools/drive/commands.h"

namespace {

/// The answer to one line of a script; null for a line without a command.
Engine::Json Answer(const Drive::CommandTable& table, Drive::Session& session, const std::string& line) {
    try {
        Drive::Arguments arguments(table.Expand(session, line));
        if (arguments.AtEnd()) return nullptr;
        Engine::Json answer = Engine::Json::Object{{"ok", true}};
        table.Run({session, arguments, answer});
        return answer;
    } catch (const std::exception& error) {
        return Engine::Json::Object{{"ok", false}, {"error", error.what()}, {"command", line}};
    }
}

bool RunScript(std::istream& script, Drive::Session& session) {
    Drive::CommandTable table;
    Drive::AddAllCommands(table);
    bool allPassed = true;
    for (std::string line; std::getline(script, line);) {
        const Engine::Json answer = Answer(table, session, line);
        if (answer.IsNull()) continue;
        allPassed &= answer.Find("ok")->AsBool();
        std::cout << answer.Dump() << std::endl;
    }
    return allPassed;
}

}  // namespace

int main(int argc, char** argv) {
    Cragspire::Options options;
    int frameRate = 60;
    std::string scriptPath;

    CLI::App commandLine("Plays Cragspire from a script, on a virtual clock and with no window.", "cragspire-drive");
    Cragspire::AddCommonOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "Seed of all randomness (1)")->type_name("N");
    commandLine.add_option("--fps", frameRate, "Frames a second (60)")->type_name("N")->check(CLI::Range(10, 1000));
    commandLine.add_option("script", scriptPath, "One command a line (standard input)")->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        std::ifstream file(scriptPath);
        if (!scriptPath.empty() && !file) throw std::runtime_error("cannot read " + scriptPath);
        Drive::Session session(options, frameRate);
        const bool allPassed = RunScript(scriptPath.empty() ? std::cin : file, session);
        session.Quit();
        return allPassed ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "cragspire-drive: " << error.what() << '\n';
        return 1;
    }
}
