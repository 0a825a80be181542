/*
 * Moves a stick's handle with the finger and feeds its tilt to a pair of input axes. Drags add to
 * a pull in canvas units; Update limits it to the radius, shows it, and reports it after dead zone
 * and inversion. Once the drag ends, the pull shrinks towards zero over the next frames. The zone
 * brings the stick's base to the finger on press and forwards the drags to the handle.
 */
#include "character/touch/input_axes_outer.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"

namespace Cragspire {

void InputAxesOuter::Describe(Fields& fields) {
    fields("actionName", actionName);
    fields("invertHorizontal", invertHorizontal);
    fields("invertVertical", invertVertical);
    fields("deadZoneMode", deadZoneMode);
    fields("deadZoneDistance", deadZoneDistance);
    fields("boundsRadius", boundsRadius);
    fields.Check("boundsRadius", boundsRadius > 0, "must be above 0");
    fields("returnLerpSpeed", returnLerpSpeed);
    fields("origin", origin);
}

void InputAxesOuter::OnCreate() {
    rectTransform = Object().Get<Rect>();
    m_axisX = actionName + 'X';
    m_axisY = actionName + 'Y';
}

// Update no longer runs on a disabled handle, so the closing zero has to be reported here.
void InputAxesOuter::OnDisable() {
    drag = false;
    m_pull = Vec2(0);
    if (rectTransform) rectTransform->SetOffset(origin);
    Report(Vec2(0));
}

// ScreenToLocal converts points, so subtracting the converted zero leaves only the scaled
// movement.
void InputAxesOuter::OnDrag(const Pointer& pointer) {
    drag = true;
    // In canvas units, so that full tilt is the same share of every screen.
    m_pull += (rectTransform->ScreenToLocal(pointer.delta) - rectTransform->ScreenToLocal(Vec2(0))) / 2.0F;
}

void InputAxesOuter::Update() {
    const auto radius = static_cast<float>(boundsRadius);
    // Clamping first makes the return start at the rim: with radius 50, a pull of 120 shrinks from
    // 50, with no delay before the handle moves.
    if (!drag) m_pull = Lerp(ClampLength(m_pull, radius), Vec2(0), returnLerpSpeed * Time().Delta());
    const Vec2 shown = ClampLength(m_pull, radius);
    rectTransform->SetOffset(origin + shown);
    Report(WithoutDeadZone(shown / radius) * Vec2(invertHorizontal ? -1 : 1, invertVertical ? -1 : 1));
    // This handle reports how fast it is dragged, not how far.
    if (Object().Name() == "Joystick Handle Camera") m_pull = Vec2(0);
}

Vec2 InputAxesOuter::WithoutDeadZone(Vec2 tilt) const {
    // With a distance of 0.2, a tilt of (0.3, 0.1) passes whole when radial, its length being
    // 0.32, but becomes (0.3, 0) per axis.
    if (deadZoneMode == DeadZoneMode::Radial) return Length(tilt) > deadZoneDistance ? tilt : Vec2(0);
    return {std::abs(tilt.x) > deadZoneDistance ? tilt.x : 0, std::abs(tilt.y) > deadZoneDistance ? tilt.y : 0};
}

void InputAxesOuter::Report(Vec2 value) {
    // The exchange stores the value even without an action name, so Vector2Value stays current; an
    // unchanged value sends nothing.
    if (std::exchange(vector2Value, value) == value || actionName.empty()) return;
    Shared<InputState>().SetOnScreenAxis(m_axisX, value.x);
    Shared<InputState>().SetOnScreenAxis(m_axisY, value.y);
}

}  // namespace Cragspire

namespace Cragspire::UI::Input {

void AvailableScreenStickZone::Describe(Fields& fields) {
    fields.Required("_parent", _parent);
    fields.Required("_inputAxes", _inputAxes);
}

void AvailableScreenStickZone::OnDisable() {
    if (_parent) _parent->SetOffset(_defaultPos);
}

void AvailableScreenStickZone::OnPointerDown(const Pointer& pointer) {
    _parent->SetScreenPosition(pointer.position);
    _isPressed = true;
}

void AvailableScreenStickZone::OnPointerUp(const Pointer& /*pointer*/) {
    _parent->SetOffset(_defaultPos);
    _isPressed = false;
}

void AvailableScreenStickZone::OnDrag(const Pointer& pointer) {
    if (_isPressed) _inputAxes->OnDrag(pointer);
}

}  // namespace Cragspire::UI::Input
