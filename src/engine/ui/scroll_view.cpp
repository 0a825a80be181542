/*
 * Slides a content rect through this element by a distance that drags, the wheel and leftover
 * velocity change. ScrollTo alone writes _distance, clamps it to the range and raises OnScrolled;
 * Adjust turns it into the content's slot during layout, and Paint draws the bar from it. Update
 * measures the speed while a drag lasts, and otherwise lets the velocity run on and decay.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/paint/painter.h"

namespace Engine {
namespace {

constexpr float Friction = 6;         ///< Per second: a fling carries on for its speed divided by this.
constexpr float FlingMemory = 0.05F;  ///< Seconds of a drag that its speed is taken from.
constexpr float RestingSpeed = 8;     ///< Units a second.
constexpr float DistancePerNotch = 170;
constexpr float BarThickness = 12;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields.Check("content", !_content || _content->Object().Parent() == &Object(), "must be a child");
    fields("horizontal", _horizontal);
    fields("barColor", _barColor);
    fields("onScrolled", OnScrolled);
    fields.Operation("SetNormalizedPosition", this, &ScrollView::SetNormalizedPosition);
}

void ScrollView::Update() {
    const float delta = Time().UnscaledDelta();
    if (_isDragged && delta > 0) {
        // Blends in this frame's speed, with a weight of 0.2 for a frame of 0.01 seconds. The
        // exchange empties the sum, so holding still pulls the velocity towards zero.
        _velocity = Lerp(_velocity, std::exchange(_draggedThisFrame, 0.0F) / delta, delta / FlingMemory);
    } else if (std::abs(_velocity) > RestingSpeed) {
        ScrollTo(_distance + _velocity * delta);
        _velocity *= std::exp(-Friction * delta);
    }
}

void ScrollView::OnDisable() {
    _velocity = 0;
    _isDragged = false;
}

void ScrollView::Adjust(UiNode& node) {
    const float range = Range(node.box.Size());
    // The content may have shrunk since the last scroll, so the stored distance is capped here
    // without raising an event.
    const float distance = std::min(_distance, range);
    // With a range of 300 and a distance of 100, a vertical slot reaches 100 above the view and
    // 200 below it.
    const Vec4 beyond = _horizontal ? Vec4(distance, 0, range - distance, 0) : Vec4(0, distance, 0, range - distance);
    _content->SetSlot(Rect::Slot{node.box.Inset(-beyond), glm::bvec2(true)});
    node.hasSlots = true;
    node.clip = node.VisibleBox();
}

void ScrollView::Paint(Painter& painter, const Box& box) {
    const float range = Range(box.Size());
    if (range <= 0 || _barColor.a <= 0) return;
    const float length = box.Size()[ScrollAxis()];
    // A view of 200 with a range of 300 leaves the bar 120 of travel and a length of 80; at
    // distance 150 it starts at 60.
    const float slack = length * range / (length + range);
    const float before = slack * Clamp01(_distance / range);
    const Vec2 rest = box.Size() - BarThickness;
    const Vec4 margins =
        _horizontal ? Vec4(before, rest.y, slack - before, 0) : Vec4(rest.x, before, 0, slack - before);
    painter.Draw({box.Inset(margins), BarThickness / 2, {_barColor, _barColor}});
}

float ScrollView::NormalizedPosition() const {
    const float progress = InverseLerp(0, Range(), _distance);
    return _horizontal ? progress : 1 - progress;
}

void ScrollView::SetNormalizedPosition(float position) {
    _velocity = 0;
    ScrollTo((_horizontal ? position : 1 - position) * Range());
}

void ScrollView::OnBeginDrag(const Pointer&) {
    _isDragged = true;
    _velocity = 0;
    _draggedThisFrame = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float step = (_horizontal ? -pointer.delta.x : pointer.delta.y) / UiNode::Of(Object()).pixelsPerUnit;
    _draggedThisFrame += step;
    // Starts from the capped distance, so a drag takes effect at once after the content has
    // shrunk.
    ScrollTo(std::min(_distance, Range()) + step);
}

void ScrollView::OnWheel(float notches) {
    // One notch adds a speed of 170 * 6 = 1020, which friction uses up over roughly 170 units;
    // quick notches add up.
    _velocity -= notches * DistancePerNotch * Friction;
}

float ScrollView::Range(Vec2 view) const {
    const int axis = ScrollAxis();
    const Layout* layout = _content->Object().Find<Layout>();
    const float length = layout ? layout->ContentSize(view)[axis] : _content->WantedLength(axis, view[1 - axis]);
    return std::max(length - view[axis], 0.0F);
}

float ScrollView::Range() const {
    return Range(UiNode::Of(Object()).box.Size());
}

void ScrollView::ScrollTo(float distance) {
    const float reached = std::clamp(distance, 0.0F, Range());
    // Running into either end stops the fling.
    if (reached != distance) _velocity = 0;
    if (std::exchange(_distance, reached) != reached) OnScrolled.Raise(NormalizedPosition());
}

}  // namespace Engine
