#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/maths/bounds.h"
#include "engine/render/shapes/placed_solid.h"
#include "engine/render/shapes/shape_index.h"

namespace Engine {

class Shape;

/// The drawn solids within reach of a point that moves, such as a camera's pivot, kept from the shape index as shapes
/// come, go and move. It looks at a slice of the index a frame, so that no frame looks at every shape and none
/// allocates once its lists have grown; a point that moves faster than that, as in a flight, has them gathered at once.
class NearSolids {
public:
    /// A solid as this frame meets it, placed where it is this frame.
    struct Solid {
        Bounds bounds;
        bool isThin = false;
        /// Whether it moved in the last half second, as a press or a sliding gate does: what it hides may soon show.
        bool isMoving = false;
        PlacedSolid placed;
    };

    /// Metres that the point may move from where the solids were gathered before they are gathered afresh.
    static constexpr float Drift = 6;
    /// Metres that a moving part may come while they are gathered, which takes half a second.
    static constexpr float Moving = 4;

    /// Shapes that it leaves out, such as the body that a camera follows. It is asked once of each shape as it is
    /// gathered.
    std::function<bool(const Shape&)> skips;

    /// Goes on gathering the solids within `reach` of `around`, which may have moved since the last frame.
    void Gather(const ShapeIndex& index, Vec3 around, float reach);
    /// Places, as they are this frame, the gathered solids whose box meets `near`. The box must lie within the reach.
    /// `step` is the seconds since the last frame.
    void Place(const ShapeIndex& index, const Bounds& near, float step);
    /// Those that `Place` found.
    std::span<const Solid* const> Placed() const { return _placed; }
    /// Places none this frame; what was gathered is kept.
    void Unplace() { _placed.clear(); }
    /// Forgets all, so that the next frame gathers them at once, as after a cut.
    void Clear();

private:
    /// A gathered solid. What every frame reads of it comes first.
    struct Entry {
        /// Where the index keeps it while it is enabled, so that a frame can tell that it is there, and whether it
        /// changed, without a look at the shape.
        ShapeIndex::Tenancy tenancy;
        /// The shape's count of changes when it was placed last, for which `solid` holds.
        std::optional<uint32_t> placedAt;
        double movedAt = -Infinity;  ///< When it last moved, on `_clock`.
        Solid solid;
        Ref<const Shape> shape;
    };
    /// Gathered solids, with the box that each had when it was gathered kept apart, since every frame looks through
    /// those first.
    struct List {
        std::vector<Bounds> gathered;
        std::vector<Entry> entries;

        void Clear();
        bool Has(const Shape& shape) const;
    };

    bool Take(const ShapeIndex& index, const Shape& shape, Vec3 around, float reach, List& list) const;
    static bool IsStillEnabled(const ShapeIndex& index, Entry& entry);
    void PlaceAnew(Entry& entry, const PlacedSolid& placed);
    double LastMoveOf(const Shape& shape) const;
    void RememberMoves();
    void FindCandidates(const Bounds& around);

    List _near;
    Vec3 _nearFor{Infinity};  ///< Where the point was when they were gathered.
    List _gathering;          ///< The next such list, as it is made.
    Vec3 _gatheringFor{Infinity};
    size_t _gatheredUpTo = 0;     ///< How many of the index's shapes it has looked at.
    uint64_t _additionsSeen = 0;  ///< The index's additions that it has looked at.
    /// Of the near solids, the places of those whose gathered box meets `_candidatesFor`: the frames that follow look
    /// through only these, until what they may meet goes beyond that box or the solids change.
    std::vector<uint32_t> _candidates;
    std::optional<Bounds> _candidatesFor;
    std::vector<const Solid*> _placed;
    /// Seconds placed so far, the sum of the frames' steps.
    double _clock = 0;
    /// The shapes that moved in the last half second, with when they last moved, kept apart from the lists, which are
    /// gathered afresh every half a second and would forget it.
    std::vector<std::pair<const Shape*, double>> _moved;
};

}  // namespace Engine
