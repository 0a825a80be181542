#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/input/input_bindings.h"
#include "engine/input/input_event.h"

namespace Engine {

class World;

/// The size of the drawn frame, in pixels.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96;  ///< Always positive.

    Vec2 Size() const { return {width, height}; }
};

/// Keys, mouse, fingers and gamepad as they are in this frame: `world.Shared<InputState>()`.
/// The answers do not change within a frame. A name that is neither bound nor a key's throws.
class InputState : public Tracked {
public:
    explicit InputState(World& world);

    /// Queues an event for the next frame.
    void Push(InputEvent event);

    bool IsHeld(std::string_view button) const;
    /// True for one frame, even if the button came up again within it.
    bool WasPressed(std::string_view button) const;
    bool WasReleased(std::string_view button) const;
    /// "MovementX", "MouseY": positive is right, and forward or up.
    float AxisValue(std::string_view axis) const;
    /// What an on-screen stick adds to an axis, from now until it is set again.
    void SetOnScreenAxis(std::string_view axis, float value);

    bool IsKeyHeld(std::string_view key) const;
    bool WasKeyPressed(std::string_view key) const;
    /// Pressed, or repeated by being held, as a text field wants it.
    bool WasKeyTyped(std::string_view key) const;
    bool WasAnyKeyPressed() const { return _pressed.any(); }
    /// With the dead zone taken out.
    Vec2 StickValue(Stick stick) const;

    /// This frame's events in order. While the cursor is locked the mouse sends none.
    std::span<const PointerEvent> PointerEvents() const { return _pointerEvents; }
    Vec2 MousePosition() const { return _mousePosition; }
    float Wheel() const { return _wheel; }
    const std::string& TypedText() const { return _typedText; }

    /// A locked cursor is hidden and stays in the window: the mouse only looks. The movement of a free cursor in the
    /// frame that locks it, such as the way to the button that hands the controls back, is not a look.
    void SetCursorLocked(bool locked) {
        const bool wasLocked = IsCursorLocked();
        _cursorLocked = locked;
        if (!wasLocked && IsCursorLocked()) _mouseDelta = {};
    }
    /// Lifts the lock for as long as `holder` lives, for something on the screen that needs the mouse.
    void FreeCursorWhile(LifeToken holder) {
        std::erase_if(_cursorHolders, [](LifeToken old) { return !old.IsAlive(); });
        _cursorHolders.push_back(holder);
    }
    bool IsCursorLocked() const { return _cursorLocked && std::ranges::none_of(_cursorHolders, &LifeToken::IsAlive); }
    /// Set while a text field has the focus: brings up the system's text input, and the named buttons and keyed axes
    /// rest.
    void SetTyping(bool typing) { _typing = typing; }
    bool IsTyping() const { return _typing; }

    const Screen& GetScreen() const { return _screen; }
    void SetScreen(Screen screen) { _screen = screen; }

private:
    struct AxisState {
        float keys = 0;
        float onScreen = 0;
    };

    void BeginFrame(float unscaledDeltaTime);
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const MouseMotionEvent& event) { _mouseDelta += event.delta; }
    void Apply(const WheelEvent& event) { _wheel += event.notches; }
    void Apply(const TextEvent& event) { _typedText += event.text; }
    void Apply(const StickEvent& event) { _sticks[static_cast<int>(event.stick)] = event.value; }
    void Apply(const ReleaseAllEvent&);
    void SetKey(Key key, bool down);
    void CancelPointer(int id);
    void MoveKeyedAxes();
    bool AnyOf(const KeySet& state, std::string_view button) const;
    std::size_t AxisIndex(std::string_view axis) const;

    InputBindings _bindings;
    std::vector<AxisState> _axes;
    std::vector<InputEvent> _queue;
    float _deltaTime = 0;

    KeySet _held;
    KeySet _pressed;
    KeySet _released;
    KeySet _typed;
    std::array<Vec2, 2> _sticks{};
    std::vector<PointerEvent> _pointerEvents;
    std::vector<PointerEvent> _pointersDown;
    Vec2 _mousePosition{-1, -1};
    Vec2 _mouseDelta;
    float _wheel = 0;
    std::string _typedText;

    std::vector<LifeToken> _cursorHolders;
    bool _cursorLocked = false;
    bool _typing = false;
    Screen _screen;
};

}  // namespace Engine
