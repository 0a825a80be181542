#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Cragspire {

/// The scene that makes the services which last the whole run.
inline constexpr const char* BootScene = "Init";
inline constexpr const char* MenuScene = "MainMenu";

/// How one launch of the game is set up.
struct Options {
    std::string dataFolder;                   ///< Empty: nothing is stored.
    std::vector<std::string> contentFolders;  ///< A file in a later folder hides one of the same name.
    std::string scene = BootScene;
    std::string language = "en";
    int width = 1280;
    int height = 720;
    bool touch = false;
    bool debug = false;
    uint64_t seed = 1;
};

/// "1.0.0".
std::string Version();

}  // namespace Cragspire
