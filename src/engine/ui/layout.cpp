/*
 * Gives the active children that take part in layout their slots in the element's padded box,
 * along one line or in a grid. Adjust passes the inset box to the virtual Arrange, which measures
 * with the same Extent that ContentSize uses, so fitting and placing agree. ShrinkToLayout calls
 * ContentSize from outside, to shorten an element when a layout leaves height unused.
 */
#include "engine/ui/layout.h"

#include "engine/content/fields.h"

namespace Engine {
namespace {

/// Layouts run rightward and downward.
constexpr Vec2 Onward{1, -1};

Box BoxFromTopLeft(Vec2 corner, Vec2 size) {
    return {corner - Vec2(0, size.y), corner + Vec2(size.x, 0)};
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("spacing", _spacing);
    fields("padding", _padding);
    fields("align", _align);
    fields("fit", _fit);
}

void Layout::Adjust(UiNode& node) {
    Arrange(node.box.Inset(_padding));
    node.hasSlots = true;
}

Vec2 Layout::ContentSize(Vec2 size) const {
    const Vec2 padding(_padding.x + _padding.z, _padding.y + _padding.w);
    const int axis = GrowthAxis();
    // Only the growth axis is replaced; the other side keeps the caller's value.
    size[axis] = (Extent(size - padding) + padding)[axis];
    return size;
}

Vec2 Layout::StartOf(Vec2 extent, const Box& room) const {
    // Free space is shared out by the anchor's fraction, then the block's height is added to reach
    // its top: at 0.5, a block 40 high in a room from 0 to 100 spans 30 to 70.
    return room.min + (room.Size() - extent) * AnchorBox(_align).Center() + Vec2(0, extent.y);
}

Vec2 LineLayout::Extent(Vec2 room) const {
    float length = 0;
    ForEachItem([&](const Rect& item) { length += item.WantedLength(_axis, room[1 - _axis]) + _spacing[_axis]; });
    // Each item added a spacing, so the last one comes off; with no items that would go below 0.
    room[_axis] = std::max(length - _spacing[_axis], 0.0F);
    return room;
}

void LineLayout::Arrange(const Box& room) const {
    float shares = 0;
    ForEachItem([&](const Rect& item) { shares += item.Grow(); });
    const Vec2 extent = Extent(room.Size());
    // With 300 of room, 170 wanted and two items of one share, each gains 65. If the items want
    // more than the room, this is negative and the growing ones give way.
    const float perShare = shares > 0 ? (room.Size() - extent)[_axis] / shares : 0;

    Vec2 corner = StartOf(shares > 0 ? room.Size() : extent, room);
    ForEachItem([&](Rect& item) {
        Vec2 size = room.Size();
        size[_axis] = item.WantedLength(_axis, size[1 - _axis]) + item.Grow() * perShare;
        item.SetSlot(Rect::Slot{BoxFromTopLeft(corner, size), {_axis == 0, _axis == 1}});
        corner[_axis] += (size + _spacing)[_axis] * Onward[_axis];
    });
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cell", _cell);
    fields.Check("cell", _cell.x > 0 && _cell.y > 0, "must be positive");
    fields("columns", _columns);
    fields("rows", _rows);
}

int Grid::CellsPerLine(Vec2 room) const {
    if (_rows > 0) return _rows;
    // n cells need n - 1 gaps, so one spacing is added to the room: 640 wide with cells of 200 and
    // gaps of 10 gives 650 / 210, thus 3. The floor of 1 also keeps the callers from dividing by
    // zero.
    return _columns > 0 ? _columns : std::max(static_cast<int>((room.x + _spacing.x) / (_cell.x + _spacing.x)), 1);
}

Vec2 Grid::Extent(Vec2 room) const {
    int count = 0;
    ForEachItem([&](const Rect&) { ++count; });
    const int perLine = CellsPerLine(room);
    Vec2 cells(static_cast<float>(std::min(count, perLine)));
    cells[GrowthAxis()] = static_cast<float>((count + perLine - 1) / perLine);
    return glm::max(cells * (_cell + _spacing) - _spacing, Vec2(0));
}

void Grid::Arrange(const Box& room) const {
    const int perLine = CellsPerLine(room.Size());
    const Vec2 start = StartOf(Extent(room.Size()), room);
    int index = 0;
    ForEachItem([&](Rect& item) {
        Vec2 cell(static_cast<float>(index % perLine));
        cell[GrowthAxis()] = static_cast<float>(index++ / perLine);
        item.SetSlot(Rect::Slot{BoxFromTopLeft(start + cell * (_cell + _spacing) * Onward, _cell), glm::bvec2(true)});
    });
}

void ShrinkToLayout::Describe(Fields& fields) {
    fields.Required("layout", _layout);
}

Vec2 ShrinkToLayout::Fit(Vec2 size) {
    if (!_layout || !_layout->IsEnabled()) return size;
    const Vec2 room = RoomOf(_layout->Object(), Box::Around(Vec2(0), size)).Size();
    // Only ever shrinks: 400 high, with 300 of room for the layout and 180 needed, becomes 280.
    size.y -= std::max(room.y - _layout->ContentSize(room).y, 0.0F);
    return size;
}

Box ShrinkToLayout::RoomOf(const SceneObject& object, const Box& top) const {
    // The climb ends at this element, or at a parentless object if the layout is not below it; the
    // rects are then placed from there downward.
    if (&object == &Object() || !object.Parent()) return top;
    const Box parent = RoomOf(*object.Parent(), top);
    const Rect* rect = object.Find<Rect>();
    return rect ? rect->PlaceIn(parent, false).box : parent;
}

}  // namespace Engine
