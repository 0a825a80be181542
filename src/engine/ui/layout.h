#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/ui_node.h"

namespace Engine {

/// Base of the components that place the active children which have a `Rect`, in their order.
class Layout : public UiComponent {
public:
    void Describe(Fields& fields) override;
    Vec2 Fit(Vec2 size) override { return _fit ? ContentSize(size) : size; }
    void Adjust(UiNode& node) override;

    /// `size` with the length that the children need along the axis in which they run on.
    Vec2 ContentSize(Vec2 size) const;

protected:
    explicit Layout(Anchor align) : _align(align) {}

    /// What the children take up, given that room.
    virtual Vec2 Extent(Vec2 room) const = 0;
    virtual int GrowthAxis() const = 0;
    virtual void Arrange(const Box& room) const = 0;

    template <class Action>
    void ForEachItem(Action&& action) const {
        for (const auto& child : Object().Children()) {
            Rect* rect = child->IsActiveSelf() ? child->Find<Rect>() : nullptr;
            if (rect && !rect->IgnoresLayout()) action(*rect);
        }
    }
    /// The top left corner of a block of that size, aligned in the room.
    Vec2 StartOf(Vec2 extent, const Box& room) const;

    Vec2 _spacing{0};

private:
    Vec4 _padding{0};  ///< Left, top, right, bottom.
    Anchor _align;
    bool _fit = false;
};

/// One line of children, each as long as it asks and anchored as it likes across the line.
class LineLayout : public Layout {
protected:
    LineLayout(int axis, Anchor align) : Layout(align), _axis(axis) {}

private:
    Vec2 Extent(Vec2 room) const override;
    int GrowthAxis() const override { return _axis; }
    void Arrange(const Box& room) const override;

    int _axis;
};

/// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(0, Anchor::Center) {}
};

/// From top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(1, Anchor::Center) {}
};

/// Cells of one size, row by row; or column by column when `rows` is given.
class Grid final : public Layout {
public:
    Grid() : Layout(Anchor::Top) {}
    void Describe(Fields& fields) override;

private:
    Vec2 Extent(Vec2 room) const override;
    int GrowthAxis() const override { return _rows > 0 ? 0 : 1; }
    void Arrange(const Box& room) const override;
    int CellsPerLine(Vec2 room) const;

    Vec2 _cell{200};
    int _columns = 0;  ///< 0 for as many as fit.
    int _rows = 0;
};

/// Takes from its element's height what a column of it leaves unused, so that a dialogue whose column shows fewer
/// buttons grows shorter instead of keeping their empty place. What lies between the two must lay out by its rects.
class ShrinkToLayout final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    Vec2 Fit(Vec2 size) override;

private:
    /// The room of `object`, below this element, when this element is `top`.
    Box RoomOf(const SceneObject& object, const Box& top) const;

    Ref<Layout> _layout;
};

}  // namespace Engine
