#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/maths/color.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_node.h"

namespace Engine {

/// Shows a part of a child that is longer than itself, to be dragged, flung or wheeled. The content is as long as
/// its layout needs, or else as its rect says.
class ScrollView final : public UiComponent, public IDragHandler, public IWheelHandler {
public:
    /// With the new normalised position.
    Event<float> OnScrolled;

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;
    void Adjust(UiNode& node) override;
    void Paint(Painter& painter, const Box& box) override;

    /// From 0 to 1, rising upward or rightward: a list starts at 1 if it is vertical and at 0 if not.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void ScrollToStart() { SetNormalizedPosition(_horizontal ? 0 : 1); }
    Rect& GetContent() const { return *_content; }

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& /*pointer*/) override { _isDragged = false; }
    void OnWheel(float notches) override;

private:
    int ScrollAxis() const { return _horizontal ? 0 : 1; }
    /// How far the content can move in a view of that size.
    float Range(Vec2 view) const;
    float Range() const;
    void ScrollTo(float distance);

    Ref<Rect> _content;
    bool _horizontal = false;
    Color _barColor = Colors::Clear;

    float _distance = 0;  ///< Units from the start.
    float _velocity = 0;  ///< Units a second.
    float _draggedThisFrame = 0;
    bool _isDragged = false;
};

}  // namespace Engine
