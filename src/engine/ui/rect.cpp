/*
 * Resolves anchors, pivot, offset and size into a place in the parent's space, and converts
 * between an element's units and screen pixels. PlaceIn and WantedLength work from the rect's own
 * fields and the room passed in, while the box and screen queries ask UiNode::Of for the layout.
 * Both sizing methods pass through Fitted, where the object's UI components may change the size.
 */
#include "engine/ui/rect.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_node.h"

namespace Engine {
namespace {

Affine ToScreen(const UiNode& node) {
    return node.CanvasToScreen() * node.toCanvas;
}

}  // namespace

Box AnchorBox(Anchor anchor) {
    const auto point = [](float x, float y) { return Box{{x, y}, {x, y}}; };
    switch (anchor) {
        case Anchor::Center: return point(0.5F, 0.5F);
        case Anchor::Top: return point(0.5F, 1);
        case Anchor::Bottom: return point(0.5F, 0);
        case Anchor::Left: return point(0, 0.5F);
        case Anchor::Right: return point(1, 0.5F);
        case Anchor::TopLeft: return point(0, 1);
        case Anchor::TopRight: return point(1, 1);
        case Anchor::BottomLeft: return point(0, 0);
        case Anchor::BottomRight: return point(1, 0);
        case Anchor::FillTop: return {{0, 1}, {1, 1}};
        case Anchor::FillBottom: return {{0, 0}, {1, 0}};
        case Anchor::FillLeft: return {{0, 0}, {0, 1}};
        case Anchor::FillRight: return {{1, 0}, {1, 1}};
        case Anchor::FillWidth: return {{0, 0.5F}, {1, 0.5F}};
        case Anchor::FillHeight: return {{0.5F, 0}, {0.5F, 1}};
        case Anchor::Fill: break;
    }
    return {{0, 0}, {1, 1}};
}

void Rect::Describe(Fields& fields) {
    fields("anchor", _anchor);
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("offset", _offset);
    fields("size", _size);
    fields("margin", _margin);
    fields("grow", _grow);
    fields("ignoreLayout", _ignoreLayout);
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void Rect::SetSizeDelta(Vec2 size) {
    // NamedAnchor falls back to Fill without a size and to Center with one, so its answer is
    // stored before _size is assigned.
    _anchor = NamedAnchor();  // A first size must not change the default anchor.
    _size = size;
}

Box Rect::LocalBox() const {
    return UiNode::Of(Object()).box;
}

Box Rect::ScreenBox() const {
    const UiNode node = UiNode::Of(Object());
    return ToScreen(node) * node.box;
}

Vec2 Rect::ScreenPosition() const {
    return ToScreen(UiNode::Of(Object())).origin;
}

void Rect::SetScreenPosition(Vec2 pixel) {
    if (!Object().Parent()) return;
    const Affine parent = ToScreen(UiNode::Of(*Object().Parent()));
    // Only the difference of the two points in parent units is added, so whatever else separates
    // the pivot from its anchors cancels out.
    _offset += parent.Unmap(pixel) - parent.Unmap(ScreenPosition());
}

Vec2 Rect::ScreenToLocal(Vec2 pixel) const {
    return ToScreen(UiNode::Of(Object())).Unmap(pixel);
}

Rect::Place Rect::PlaceIn(const Box& parent, bool useSlot) const {
    const Slot slot = useSlot && _slot && !_ignoreLayout ? *_slot : Slot{parent, glm::bvec2(false)};
    const Box room = slot.box.Inset(_margin);
    // Along a forced axis the span is the slot itself, without margin or anchors.
    const Box span{glm::mix(room.At(AnchorMin()), slot.box.min, slot.isForced),
                   glm::mix(room.At(AnchorMax()), slot.box.max, slot.isForced)};
    // Forced lengths are in place before fitting, so a component can derive its height from the
    // final width.
    const Vec2 wanted = Fitted(glm::mix(span.Size() + SizeDelta(), span.Size(), slot.isForced));
    const Vec2 size = glm::mix(wanted, span.Size(), slot.isForced);
    // The box is relative to the pivot: size (100, 40) with pivot (0.5, 0) gives (-50, 0) to (50,
    // 40).
    return {span.At(Pivot()) + _offset, {-size * Pivot(), size * (1.0F - Pivot())}};
}

float Rect::WantedLength(int axis, float roomAcross) const {
    Vec2 size = SizeDelta();
    // Only the length across stretches with the anchors: 200 of room, margins of 10 on both sides,
    // anchors 0 to 1 and a size delta of -20 give 160.
    size[1 - axis] += (Box{Vec2(0), Vec2(roomAcross)}.Inset(_margin).Size() * (AnchorMax() - AnchorMin()))[1 - axis];
    return Fitted(size)[axis];
}

Vec2 Rect::Fitted(Vec2 size) const {
    ForEachUiComponent(Object(), [&](UiComponent& component) { size = component.Fit(size); });
    return size;
}

}  // namespace Engine
