/*
 * Turns the command line into an Options. AddCommonOptions binds plain values straight to their
 * fields, and sends the size and the language through a reader that checks the text and throws
 * CLI::ValidationError if it is wrong. Parsing happens after AddCommonOptions has returned, so the
 * Options must outlive the parse. A field whose option is not given keeps the value it had, except
 * that contentFolders is first set to the installed folder.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "engine/platform/system.h"

// Inline, so that only the programs' main files pay for compiling the parser.
namespace Cragspire {

inline void ReadSizeOption(const std::string& text, Options& options) {
    char rest = 0;
    // The third conversion catches trailing text: 1280x720 yields 2, while 1280x720p also fills
    // rest, yields 3 and is refused. Five digits at most are read, so no number can overflow an
    // int.
    const bool isTwoNumbers = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
    if (!isTwoNumbers || options.width < 320 || options.height < 200 ||
        std::max(options.width, options.height) > 8192) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, from 320x200 to 8192x8192");
    }
}

inline void ReadLanguageOption(const std::string& code, Options& options) {
    // pt-BR becomes pt. Without a separator the search gives npos, and substr then takes the whole
    // text.
    options.language = code.substr(0, code.find_first_of("-_"));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& letter : options.language) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (options.language.size() != 2)
        throw CLI::ValidationError("--language", "expected two letters, such as en or tr");
}

/// The options that the game and its driver share.
inline void AddCommonOptions(CLI::App& app, Options& options) {
    // The build folder links to the content from the place where an installation has it.
    options.contentFolders = {
        std::filesystem::weakly_canonical(Engine::ProgramFolder() + "/../share/cragspire/content")};

    // The parser keeps the callback and runs it later, so the reader is captured by value and only
    // options by reference.
    const auto addText = [&](const char* name, const char* type, const char* help, auto read) {
        app.add_option_function<std::string>(
               name, [&options, read](const std::string& text) { read(text, options); }, help)
            ->type_name(type);
    };
    app.set_version_flag("--version", "Cragspire " + Version());
    app.add_option("--data", options.dataFolder, "Keep progress and settings in this folder")->type_name("DIR");
    // Folders given here replace the default one. Each flag takes a single folder, so two layers
    // need the flag twice, the upper one last.
    app.add_option("--content", options.contentFolders,
                   "Read the content from this folder; a second is laid over the first")
        ->type_name("DIR")
        ->allow_extra_args(false);
    addText("--size", "WxH", "Size of the picture (1280x720)", ReadSizeOption);
    app.add_flag("--touch", options.touch, "On-screen controls in place of keyboard and mouse");
    addText("--language", "CODE", "en, ru, es, pt, tr, id, fr or de", ReadLanguageOption);
    app.add_option("--scene", options.scene, "Go to this scene once the game has booted (Init)")->type_name("NAME");
    app.add_flag("--debug", options.debug, "Log in detail, and switch on the debugging aids");
}

}  // namespace Cragspire
