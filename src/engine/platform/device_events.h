#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input_state.h"

union SDL_Event;

namespace Engine {

class AppWindow;

/// Turns the system's keyboard, mouse, touch and gamepad events into the game's.
class DeviceEvents {
public:
    DeviceEvents(const AppWindow& window, InputState& input) : _window(window), _input(input) {}

    void Handle(const SDL_Event& event);

private:
    void HandleMouseButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event, PointerEvent::Phase phase);
    void HandlePadAxis(const SDL_Event& event);

    const AppWindow& _window;
    InputState& _input;
    /// The system's id of each finger that is down, at the small id that the game knows it by.
    std::vector<std::optional<std::int64_t>> _fingers;
    Vec2 _leftStick;
    Vec2 _rightStick;
};

}  // namespace Engine
