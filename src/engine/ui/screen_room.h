#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/ui/box.h"

namespace Engine {

class FloatingLabel;
class World;
struct View;

/// The screen as the labels that float in the world share it with the interface of play: `Shared<ScreenRoom>()`.
/// Before each picture it takes the panels of the screen's canvases and the boards of the scenery that face the eye,
/// places the floating labels clear of them, nearest first, and then hands the view to the layouts of other labels,
/// which keep clear of all that. Boxes are in pixels from the top left, as pointers count.
class ScreenRoom {
public:
    /// After the panels and the floating labels took their room.
    Event<const View&> OnArranged;

    explicit ScreenRoom(World& world);

    /// Lays the labels out as the next picture will show them; drawing does so itself.
    void Arrange();

    std::span<const Box> Taken() const { return _taken; }
    void Take(const Box& box) { _taken.push_back(box); }
    /// Pixels that a label keeps from the room taken beside it: a share of the screen's height.
    float Gap() const;
    /// On the screen, and the gap clear of everything taken.
    bool IsClear(const Box& box) const;
    /// The shortest shift, within `reach` pixels along each axis, that makes the box clear, or none. Of two near
    /// equal ones it keeps nearer `previous`, so that a label does not swap sides from one picture to the next.
    std::optional<Vec2> ClearingShift(const Box& box, Vec2 reach, Vec2 previous) const;

    void Add(FloatingLabel& label);
    void Remove(FloatingLabel& label);

private:
    void TakePanels();
    /// A board is there to be read, however much of the screen it fills.
    void TakeBoards(const View& view);

    World& _world;
    Box _screen;
    std::vector<Box> _taken;
    std::vector<Ref<FloatingLabel>> _labels;
    double _lastArranged = -1e9;
    Lifetime _drawing;
};

}  // namespace Engine
