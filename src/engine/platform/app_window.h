#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/input/input_state.h"

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  ///< Draws into memory and needs no display.
};

/// The program's one window. Its OpenGL ES 3 context is current for as long as it lives.
class AppWindow {
public:
    /// Throws, with a message fit for the player, when there is no display or no OpenGL ES 3.
    explicit AppWindow(const WindowSettings& settings);

    Screen GetScreen() const;
    /// Screen pixels to one of the units in which the system reports the mouse.
    Vec2 PixelsPerPoint() const;
    /// Shows what was drawn, in step with the display.
    void Present();
    /// Frames a second; 0 if unknown.
    int RefreshRate() const;

    /// `rgba` is a square picture.
    void SetIcon(int size, std::span<const std::uint8_t> rgba);
    void SetCursorLocked(bool locked);
    void SetTextInput(bool wanted);

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _cursorLocked = false;
    bool _textInput = false;
};

}  // namespace Engine
