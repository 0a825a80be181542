#pragma once

#include <string>
#include <variant>

#include "engine/maths/vector.h"

// What a window, a script or a test tells the game about its devices.
// Positions are pixels of the drawn frame, from its top left corner, y down.
namespace Engine {

/// A key ("W", "Left Shift"), a mouse button ("Mouse Left") or a gamepad button ("Pad A"); see key_names.h.
struct KeyEvent {
    std::string key;
    bool down = true;
    bool repeat = false;  ///< Sent again because the key is held: it types, but is no new press.
};

/// The mouse with its left button, or one finger.
struct PointerEvent {
    static constexpr int Mouse = -1;
    /// `Cancel` ends a press that must not count as a click: focus was lost, or the cursor was locked.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    int id = Mouse;  ///< Fingers count from 0.
    Vec2 position;
};

/// How far the mouse itself moved, also while the cursor is locked.
struct MouseMotionEvent {
    Vec2 delta;
};

struct WheelEvent {
    float notches = 0;  ///< Positive away from the user.
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

enum class Stick { Left, Right };

struct StickEvent {
    Stick stick = Stick::Left;
    Vec2 value;  ///< -1 to 1; y is forward.
};

/// Lets go of everything, for when the matching releases will never arrive.
struct ReleaseAllEvent {};

using InputEvent =
    std::variant<KeyEvent, PointerEvent, MouseMotionEvent, WheelEvent, TextEvent, StickEvent, ReleaseAllEvent>;

}  // namespace Engine
