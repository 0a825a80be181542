/*
 * Reads a script line by line, runs each as a command in one session and prints one JSON answer a
 * line. A failed command does not stop the script but makes the exit code 1. After a kill a fresh
 * process takes over, with the open script and the result so far carried on its command line.
 */
#include <fcntl.h>

#include <iostream>

#include "app/command_line.h"
#include "tools/drive/carry_over.h"
#include "tools/drive/commands.h"

namespace {

/// The answer to one line of a script; null for a line without a command.
Engine::Json Answer(const Drive::CommandTable& table, Drive::Session& session, const std::string& line) {
    try {
        // Expanded inside the try block, so an error there also becomes an answer.
        Drive::Arguments arguments(table.Expand(session, line));
        if (arguments.AtEnd()) return nullptr;
        Engine::Json answer = Engine::Json::Object{{"ok", true}};
        table.Run({session, arguments, answer});
        return answer;
    } catch (const std::exception& error) {
        return Engine::Json::Object{{"ok", false}, {"error", error.what()}, {"command", line}};
    }
}

/// False if any command failed. A kill hands the rest of the script to a fresh process.
bool RunScript(int script, Drive::Session& session, bool allPassed, const std::vector<std::string>& arguments) {
    Drive::CommandTable table;
    Drive::AddAllCommands(table);
    while (const std::optional<std::string> line = Drive::ReadLine(script)) {
        const Engine::Json answer = Answer(table, session, *line);
        if (answer.IsNull()) continue;
        // One failure keeps this false for the rest of the script.
        allPassed &= answer.Find("ok")->AsBool();
        // Flushed on each line, so the answer is out before a kill replaces the process.
        std::cout << answer.Dump() << std::endl;
        if (session.IsKilled()) Drive::ReplaceProcess(arguments, session.Carry(), script, allPassed);
    }
    return allPassed;
}

}  // namespace

int main(int argc, char** argv) {
    Cragspire::Options options;
    int frameRate = 60;
    std::string scriptPath;
    std::string carriedText;

    CLI::App commandLine("Plays Cragspire from a script, on a virtual clock and with no window.", "cragspire-drive");
    Cragspire::AddCommonOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "Seed of all randomness (1)")->type_name("N");
    commandLine.add_option("--fps", frameRate, "Frames a second (60)")->type_name("N")->check(CLI::Range(10, 1000));
    commandLine.add_option("script", scriptPath, "One command a line (standard input)")->check(CLI::ExistingFile);
    // Only for the driver itself, after a kill.
    commandLine.add_option(Drive::CarriedOption, carriedText)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const Engine::Json carried = carriedText.empty() ? Engine::Json() : Engine::Json::Parse(carriedText);
        // Descriptor 0 is standard input, used when neither a carried state nor a path is given.
        int script = 0;
        bool allPassed = true;
        // Comes before the path, which is still among the arguments after a kill: opening it again
        // would start the script from the top.
        if (carried.IsObject()) {
            script = carried.Find("script")->AsInt();
            allPassed = carried.Find("all_passed")->AsBool();
        } else if (!scriptPath.empty()) {
            // Left open across a kill, which goes on reading it where this process stopped.
            script = open(scriptPath.c_str(), O_RDONLY);  // NOLINT(android-cloexec-open)
            if (script < 0) throw std::runtime_error("cannot read " + scriptPath);
        }
        Drive::Session session(options, frameRate, carried);
        allPassed = RunScript(script, session, allPassed, {argv, argv + argc});
        session.Quit();
        return allPassed ? 0 : 1;
    } catch (const std::exception& error) {
        // Only trouble outside the commands ends up here, such as a script that cannot be opened.
        std::cerr << "cragspire-drive: " << error.what() << '\n';
        return 1;
    }
}
