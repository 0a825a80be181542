#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace Engine {

/// The place in its parent that an element holds on to. The `Fill` ones stretch over it or along one of its sides.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    FillTop,
    FillBottom,
    FillLeft,
    FillRight,
    FillWidth,
    FillHeight
};

/// As fractions of the parent.
Box AnchorBox(Anchor anchor);

/// Where an element lies in its parent, in canvas units with +y up. An object without one fills its parent.
/// The object's own local position, turn about z and scale apply on top, about the pivot.
class Rect final : public Component {
public:
    /// A pivot in the parent's space, and the box around that pivot.
    struct Place {
        Vec2 pivot;
        Box box;
    };

    /// The room that a layout gives a child. Along a forced axis the child takes all of it; along the other it is
    /// anchored in it.
    struct Slot {
        Box box;
        glm::bvec2 isForced;
    };

    void Describe(Fields& fields) override;

    Vec2 AnchorMin() const { return _anchorMin.value_or(NamedAnchors().min); }
    Vec2 AnchorMax() const { return _anchorMax.value_or(NamedAnchors().max); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot.value_or(NamedAnchors().Center()); }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// The anchored position: from the anchors to the pivot.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    /// What is added to the span between the anchors: the whole size, unless they stretch.
    Vec2 SizeDelta() const { return _size.value_or(Vec2(0)); }
    void SetSizeDelta(Vec2 size);

    // These lay the ancestors out, so they are right at any moment. Pixels count from the screen's bottom left.

    Vec2 Size() const { return LocalBox().Size(); }
    Box LocalBox() const;
    Box ScreenBox() const;
    /// Of the pivot.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixel);
    /// In units from the pivot.
    Vec2 ScreenToLocal(Vec2 pixel) const;

    // For layouts.

    Place PlaceIn(const Box& parent, bool useSlot) const;
    /// The length that it asks for along `axis`, given the room across.
    float WantedLength(int axis, float roomAcross) const;
    float Grow() const { return _grow; }
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetSlot(const std::optional<Slot>& slot) { _slot = slot; }

private:
    Anchor NamedAnchor() const { return _anchor.value_or(_size ? Anchor::Center : Anchor::Fill); }
    Box NamedAnchors() const { return AnchorBox(NamedAnchor()); }
    Vec2 Fitted(Vec2 size) const;

    std::optional<Anchor> _anchor;
    std::optional<Vec2> _anchorMin;
    std::optional<Vec2> _anchorMax;
    std::optional<Vec2> _pivot;
    std::optional<Vec2> _size;
    Vec2 _offset{0};
    Vec4 _margin{0};  ///< Left, top, right, bottom.
    float _grow = 0;  ///< Its share of what a row or a column has left over.
    bool _ignoreLayout = false;
    std::optional<Slot> _slot;
};

}  // namespace Engine
