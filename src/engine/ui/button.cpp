/*
 * Drives a button's squash from pointer events. Press, release and hover pass through SetState,
 * which stores the present depth and time. Depth computes the damped swing towards the new target
 * from those two, so no update runs between pictures.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

constexpr float HoverDepth = -0.45F;
constexpr float SpringDamping = 13;    ///< Per second.
constexpr float SpringFrequency = 28;  ///< Radians a second.

}  // namespace

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", OnClick);
    fields("sound", _sound);
    fields("squash", _squash);
    fields.Operation("Click", this, &Button::Click);
}

void Button::OnDisable() {
    // With start and target both 0, Depth is 0 at once, whatever `_changedAt` still holds.
    _presses = 0;
    _isHovered = false;
    _depthAtChange = 0;
}

void Button::Animate(UiNode& node) const {
    Control::Animate(node);
    // Fully pressed at a squash of 0.08, the factors are 0.952 across and 0.92 up.
    node.Move(1.0F - Vec2(0.6F, 1) * _squash * Depth());
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Shared<UiSystem>().PlaySound(_sound);
    OnClick.Raise();
}

void Button::OnPointerDown(const Pointer&) {
    SetState(_presses + 1, _isHovered);
}

void Button::OnPointerUp(const Pointer&) {
    // A release without a counted press, as after OnDisable, leaves the count at 0.
    SetState(std::max(_presses - 1, 0), _isHovered);
}

void Button::OnHover(bool isOver) {
    SetState(_presses, isOver);
}

float Button::Depth() const {
    const float target = !IsInteractable() ? 0 : (_presses > 0 ? 1 : (_isHovered ? HoverDepth : 0));
    const auto age = static_cast<float>(Time().UnscaledNow() - _changedAt);
    return target + (_depthAtChange - target) * std::exp(-SpringDamping * age) * std::cos(SpringFrequency * age);
}

void Button::SetState(int presses, bool isHovered) {
    // Depth must read the old state before the lines below replace it, or the button would jump.
    _depthAtChange = Depth();
    _changedAt = Time().UnscaledNow();
    _presses = presses;
    _isHovered = isHovered;
}

}  // namespace Engine
