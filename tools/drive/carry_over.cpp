/*
 * Hands a run from one process to the next. execv swaps the program but keeps the process id and
 * every descriptor not marked close-on-exec, so the script's read position survives while all
 * memory is lost. What must outlive the swap travels as one JSON argument.
 */
#include "tools/drive/carry_over.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace Drive {

std::optional<std::string> ReadLine(int script) {
    std::string line;
    char letter = 0;
    while (true) {
        const ssize_t read = ::read(script, &letter, 1);
        if (read < 0 && errno == EINTR) continue;
        // End of file and a read error end the script alike, after any text gathered without a
        // newline is given out as a last line. A blank line in the script is an empty string, not
        // nullopt.
        if (read <= 0) return line.empty() ? std::nullopt : std::optional(line);
        if (letter == '\n') return line;
        line += letter;
    }
}

void ReplaceProcess(const std::vector<std::string>& arguments, Engine::Json carried, int script, bool allPassed) {
    carried.Set("script", script);
    carried.Set("all_passed", allPassed);
    std::vector<std::string> words;
    // Drops the option and value left by an earlier kill, so that however many kills follow, the
    // arguments hold just one pair.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == CarriedOption) {
            ++index;
            continue;
        }
        words.push_back(arguments[index]);
    }
    words.emplace_back(CarriedOption);
    words.push_back(carried.Dump());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // execv discards whatever is still buffered, so output is flushed first.
    std::cout.flush();
    std::fflush(nullptr);
    execv("/proc/self/exe", argv.data());
    // Going on here would let the game's threads finish their work; ending at once keeps the kill a kill.
    std::fprintf(stderr, "cragspire-drive: cannot start afresh after a kill: %s\n", std::strerror(errno));
    _exit(1);
}

}  // namespace Drive
