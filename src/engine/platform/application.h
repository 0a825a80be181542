#pragma once

#include <functional>
#include <string>

namespace Engine {

/// What the game knows of the program it runs in, and may ask of it: `world.Shared<Application>()`.
struct Application {
    std::string version;
    std::string dataFolder;       ///< Empty when nothing is stored, as in most tests.
    std::string language = "en";  ///< The system's, or the one asked for at launch: two small letters.
    bool touch = false;           ///< The touch layout in place of the desktop one.
    bool debug = false;
    int targetFrameRate = 0;  ///< Frames a second; 0 follows the display.

    /// Shows an address to the player. The real program starts the browser; tests and the driver record it.
    std::function<void(const std::string& url)> urlOpener;
    /// Anything but a web or mail address is logged and refused.
    void OpenUrl(const std::string& url) const;
};

}  // namespace Engine
