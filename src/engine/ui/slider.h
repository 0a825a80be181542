#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Engine {

/// A value in a range, shown by a filled image and a handle. One that is not interactable is a progress bar.
class Slider final : public Control, public IDragHandler {
public:
    Event<float> OnValueChanged;

    void Describe(Fields& fields) override;
    void Adjust(UiNode& node) override;

    float Value() const { return _value; }
    /// Clamps the value, and raises `OnValueChanged` if it is a new one.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { _value = std::max(_min, std::min(value, _max)); }
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);
    float Fraction() const { return InverseLerp(_min, _max, _value); }

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

private:
    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Image> _fill;
    Ref<Rect> _handle;  ///< It travels over the width of its parent.
};

}  // namespace Engine
