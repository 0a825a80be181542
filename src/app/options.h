#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Cragspire {

/// How one launch of the game is set up.
struct Options {
    std::string dataFolder;                   ///< Empty: nothing is stored.
    std::vector<std::string> contentFolders;  ///< A file in a later folder hides one of the same name.
    std::string scene = "Init";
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
