#pragma once

#include "engine/maths/vector.h"

namespace Engine {

/// The mouse or one finger. Positions are pixels from the screen's bottom left corner, +y up.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since its last event.
    Vec2 pressPosition{0};
};

// An enabled component that implements one of these hears the pointers on its object's rect, and those on objects
// below it that have no such listener of their own.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Follows every down, wherever the pointer is and even if the object was deactivated meanwhile.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After the up, if the pointer is still on the object and no drag of another object took it over.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
    virtual void OnHover(bool /*isOver*/) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// Positive away from the user.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace Engine
