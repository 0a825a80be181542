/*
 * Opens the window and its OpenGL ES 3 context through SDL and answers questions about size and
 * display. Video system, window and context are built in that order, each needing the one before,
 * and go in reverse. Sizes come in two units: the points that size the window and place the mouse,
 * and the drawable's pixels, which can be more numerous on a dense display.
 */
#include "engine/platform/app_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/base/log.h"

namespace Engine {
namespace {

/// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool HasFallenBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is taken as meant. Called only after SDL_Init has
    // succeeded, since the driver name is null before that.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

/// A window larger than the display shows a slice of the picture, with buttons out of sight that clicks still reach,
/// and costs memory for pixels that nobody sees: it is brought within the display, in the shape that was asked for.
glm::ivec2 WithinDisplay(const WindowSettings& settings) {
    const glm::ivec2 asked(settings.width, settings.height);
    SDL_Rect usable = {};
    if (settings.offscreen || settings.fullscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
    // One factor for both sides keeps the shape: 2560x1440 on 1920x1100 gives min(1, 0.75, 0.76) =
    // 0.75, so 1920x1080. The 1 keeps a small window from growing.
    const float scale = std::min({1.0F, static_cast<float>(usable.w) / static_cast<float>(asked.x),
                                  static_cast<float>(usable.h) / static_cast<float>(asked.y)});
    if (scale == 1.0F) return asked;
    const glm::ivec2 fitted = glm::max(glm::ivec2(glm::vec2(asked) * scale), glm::ivec2(1));
    Log::Warning("A window of {}x{} is larger than the display ({}x{}); it opens at {}x{}", asked.x, asked.y, usable.w,
                 usable.h, fitted.x, fitted.y);
    return fitted;
}

SDL_Window* CreateGlWindow(const WindowSettings& settings) {
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const glm::ivec2 size = WithinDisplay(settings);
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags);
}

}  // namespace

AppWindow::VideoSystem::VideoSystem(bool offscreen) {
    // Leaves interrupt and terminate signals to the program; SDL would otherwise turn them into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this hint and the next, a touch would also arrive as a mouse click and a click as a
    // touch, and one press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Override priority beats a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!offscreen && HasFallenBackOnNoDisplay())) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    // The game is playable without gamepads, so a failure here is no error.
    if (!offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

AppWindow::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

AppWindow::AppWindow(const WindowSettings& settings)
    : _video(settings.offscreen),
      _window(CreateGlWindow(settings), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Also reached when no window could be made, since the context is then null.
    if (!_context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    if (settings.offscreen) return;
    SDL_SetWindowMinimumSize(_window.get(), 320, 200);
    SDL_GL_SetSwapInterval(1);
    // Brings SDL in line with `_textInput`, which starts false; SetTextInput calls SDL only on a
    // change.
    SDL_StopTextInput();
}

Screen AppWindow::GetScreen() const {
    Screen screen;
    SDL_GL_GetDrawableSize(_window.get(), &screen.width, &screen.height);
    screen.width = std::max(screen.width, 1);
    screen.height = std::max(screen.height, 1);
    float dpi = 0;
    // On failure `dpi` stays 0, which the range below rejects, so the screen keeps its default.
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, &dpi, nullptr);
    // Displays that do not know their size report nothing, or nonsense.
    if (dpi > 40 && dpi < 1000) screen.dpi = dpi;
    return screen;
}

Vec2 AppWindow::PixelsPerPoint() const {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // A window of 1280 points with 2560 pixels gives 2; a side of 0 gives 1 in place of a division
    // by zero.
    return points.x > 0 && points.y > 0 ? Vec2(pixels) / Vec2(points) : Vec2(1);
}

void AppWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

int AppWindow::RefreshRate() const {
    SDL_DisplayMode mode = {};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate;
}

void AppWindow::SetIcon(int size, std::span<const std::uint8_t> rgba) {
    // The surface borrows the pixels, so `rgba` must hold size * size * 4 bytes. SDL keeps its own
    // copy for the window, so the surface can go at once.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size, size, 32,
                                                           size * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

void AppWindow::SetCursorLocked(bool locked) {
    if (std::exchange(_cursorLocked, locked) != locked) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void AppWindow::SetTextInput(bool wanted) {
    if (std::exchange(_textInput, wanted) != wanted) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace Engine
