/*
 * Paces a world against the display: a frame waits for its time, drains the SDL events, steps the
 * world, draws and presents. While _minimisedAt holds a time, only events and the quit signal are
 * looked at. SetMinimised is the one switch between the two states, and it restarts _lastFrame so
 * that time spent away never reaches the world as a single long step.
 */
#include "engine/platform/real_time_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/platform/app_window.h"
#include "engine/platform/application.h"
#include "engine/platform/life_cycle.h"
#include "engine/platform/system.h"
#include "engine/scene/world.h"

namespace Engine {

RealTimeLoop::RealTimeLoop(World& world, AppWindow& window, std::function<void(const Screen&)> draw)
    : _world(world),
      _window(window),
      _input(world.Shared<InputState>()),
      _devices(window, _input),
      _draw(std::move(draw)) {}

int RealTimeLoop::Run() {
    // Stands in for an event, so that the screen and the refresh rate are known before the first
    // frame.
    HandleWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    while (!_world.ExitCode()) {
        if (_minimisedAt) {
            // With a limit, since a signal does not wake it.
            SDL_WaitEventTimeout(nullptr, 100);
            // The wait above was given nowhere to put an event, so it left it in the queue for
            // this call.
            HandleEvents();
        } else {
            PlayFrame();
        }
        if (WasQuitSignalled() && !_world.ExitCode()) _world.RequestQuit();
    }
    return *_world.ExitCode();
}

void RealTimeLoop::PlayFrame() {
    const float seconds = WaitForFrame();
    HandleEvents();
    // One of the events just handled may have minimised the window; this frame is then dropped.
    if (_minimisedAt) return;
    _world.Step(seconds);
    _window.SetCursorLocked(_input.IsCursorLocked());
    _window.SetTextInput(_input.IsTyping());
    _draw(_input.GetScreen());
    _window.Present();
}

/// Returns the seconds since the last frame.
float RealTimeLoop::WaitForFrame() {
    using Seconds = std::chrono::duration<float>;
    const float refreshPeriod = 1.0F / static_cast<float>(_refreshRate);
    // Vsync normally sets the pace. This only holds back a slower target, or a driver that ignores vsync.
    const int target = _world.Shared<Application>().targetFrameRate;
    // At 60 Hz a target of 30 waits for 33.3 ms. A target of 0 or 144 waits for 13.3 ms, short of
    // the 16.7 ms period, which leaves vsync to do the rest.
    const float shortest =
        target > 0 && target < _refreshRate ? 1.0F / static_cast<float>(target) : refreshPeriod * 0.8F;
    std::this_thread::sleep_for(Seconds(shortest) - (Timer::now() - _lastFrame));

    const Timer::time_point now = Timer::now();
    // At 60 Hz a measured 17.5 ms is within a tenth of the period and becomes 16.7 ms, while 20 ms
    // is passed on as it is.
    const float seconds = Seconds(now - std::exchange(_lastFrame, now)).count();
    // Pictures appear at even intervals, so the noise in our measure of them would show as judder.
    return std::abs(seconds - refreshPeriod) < refreshPeriod * 0.1F ? refreshPeriod : seconds;
}

void RealTimeLoop::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: _world.RequestQuit(); break;
            case SDL_APP_WILLENTERBACKGROUND: SetMinimised(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetMinimised(false); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
            default: _devices.Handle(event);
        }
    }
}

void RealTimeLoop::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetMinimised(false); return _world.SetFocus(true);
        // Keys let go while another window has the focus may not be reported here, so all are
        // released now.
        case SDL_WINDOWEVENT_FOCUS_LOST: _input.Push(ReleaseAllEvent{}); return _world.SetFocus(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The fallback also keeps WaitForFrame from dividing by zero.
            _refreshRate = _window.RefreshRate() > 0 ? _window.RefreshRate() : 60;
            return _input.SetScreen(_window.GetScreen());
        default: return;
    }
}

void RealTimeLoop::SetMinimised(bool isMinimised) {
    // Several events can report the same change; only the first counts, so entering the background
    // and the foreground strictly alternate.
    if (isMinimised == _minimisedAt.has_value()) return;
    _lastFrame = Timer::now();
    if (isMinimised) {
        _minimisedAt = _lastFrame;
        EnterBackground(_world);
    } else {
        EnterForeground(_world,
                        std::chrono::duration<double>(_lastFrame - *std::exchange(_minimisedAt, std::nullopt)).count());
    }
}

}  // namespace Engine
