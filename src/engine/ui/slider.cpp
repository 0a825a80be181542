/*
 * Keeps a value within a range, shows it through a fill image and a handle, and turns drags back
 * into values. Drags and range changes go through SetValue and so share its clamping and event.
 */
#include "engine/ui/slider.h"

#include "engine/content/fields.h"

namespace Engine {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("min", _min);
    fields("max", _max);
    fields.Check("max", _max >= _min, "must not be below min");
    fields("value", _value);
    fields("fill", _fill);
    fields("handle", _handle);
    fields("onValueChanged", OnValueChanged);
    fields.Operation("SetValue", this, &Slider::SetValue);
}

void Slider::Adjust(UiNode&) {
    if (_fill) _fill->SetFill(Fraction());
    // Moves the handle along x only; its y anchors are written back unchanged.
    if (_handle) _handle->SetAnchors({Fraction(), _handle->AnchorMin().y}, {Fraction(), _handle->AnchorMax().y});
}

void Slider::SetValue(float value) {
    const float old = _value;
    SetValueWithoutNotify(value);
    if (_value != old) OnValueChanged.Raise(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    // Measures along the handle's parent, the same box that its anchors are fractions of.
    const UiNode track = UiNode::Of(_handle ? *_handle->Object().Parent() : Object());
    const float x = (track.CanvasToScreen() * track.toCanvas).Unmap(pointer.position).x;
    SetValue(Lerp(_min, _max, InverseLerp(track.box.min.x, track.box.max.x, x)));
}

}  // namespace Engine
