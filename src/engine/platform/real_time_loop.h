#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/platform/device_events.h"

namespace Engine {

class World;

/// Plays a world in a window: events in, one step, one picture, until a quit is requested.
class RealTimeLoop {
public:
    RealTimeLoop(World& world, AppWindow& window, std::function<void(const Screen&)> draw);

    /// Returns the exit code that the quit was requested with.
    int Run();

private:
    using Timer = std::chrono::steady_clock;

    void HandleEvents();
    void HandleWindowEvent(int kind);
    void SetMinimised(bool isMinimised);
    void PlayFrame();
    float WaitForFrame();

    World& _world;
    AppWindow& _window;
    InputState& _input;
    DeviceEvents _devices;
    std::function<void(const Screen&)> _draw;
    Timer::time_point _lastFrame = Timer::now();
    std::optional<Timer::time_point> _minimisedAt;
    int _refreshRate = 60;
};

}  // namespace Engine
