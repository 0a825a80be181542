#pragma once

#include "core/game.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace Cragspire {

/// The handle of an on-screen stick. It adds its value to the input's pair of axes of its name.
class InputAxesOuter : public Component, public IDragHandler {
public:
    enum class DeadZoneMode { Radial, PerAxis };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& /*pointer*/) override { drag = false; }

    const std::string& ActionName() const { return actionName; }
    Vec2 Vector2Value() const { return vector2Value; }

private:
    Vec2 WithoutDeadZone(Vec2 tilt) const;
    void Report(Vec2 value);

    std::string actionName;  ///< "Movement" feeds "MovementX" and "MovementY".
    bool invertHorizontal = false;
    bool invertVertical = false;
    DeadZoneMode deadZoneMode = DeadZoneMode::Radial;
    float deadZoneDistance = 0.2F;  ///< Share of full tilt.
    int boundsRadius = 50;          ///< Canvas units that the handle can move; the finger moves twice as far.
    float returnLerpSpeed = 10;     ///< Per second; the body runs on until the handle is back.
    Vec2 origin{0};

    Ref<Rect> rectTransform;
    std::string m_axisX;
    std::string m_axisY;
    Vec2 m_pull{0};  ///< From the origin; while dragged it may be beyond the bounds.
    Vec2 vector2Value{0};
    bool drag = false;
};

}  // namespace Cragspire

namespace Cragspire::UI::Input {

/// An area in which the stick comes to wherever the finger lands.
class AvailableScreenStickZone : public Component, public IPressHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _defaultPos = _parent->Offset(); }
    void OnDisable() override;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override { _inputAxes->OnEndDrag(pointer); }

private:
    Ref<Rect> _parent;  ///< The stick's base.
    Ref<InputAxesOuter> _inputAxes;
    Vec2 _defaultPos{0};
    bool _isPressed = false;
};

}  // namespace Cragspire::UI::Input
