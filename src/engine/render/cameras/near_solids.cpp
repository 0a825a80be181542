#include "engine/render/cameras/near_solids.h"

#include <algorithm>

#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/solid_shapes.h"

namespace Engine {
namespace {

constexpr size_t Slices = 30;  // Frames that a gathering takes.
/// Metres by which the box of solids that the next frames may meet is grown, so that it is found again only every few
/// metres that the point travels.
constexpr float CandidateMargin = 1.5F;
/// Seconds after its last move for which a solid counts as moving: longer than a moving part pauses between two steps
/// of its way.
constexpr float MovingTime = 0.5F;

}  // namespace

void NearSolids::Gather(const ShapeIndex& index, Vec3 around, float reach) {
    const std::span<Shape* const> shapes = index.Shapes();
    reach += Drift + Moving;
    // A shape that appears, such as a burst of flame, may stand in front of the lens at once. When more came than the
    // index remembers, only a gathering from the start finds them all.
    const bool isKnown = index.ForEachAddedSince(_additionsSeen, [&](const Shape& shape) {
        if (!_near.Has(shape) && Take(index, shape, _nearFor, reach, _near)) _candidatesFor.reset();
        if (!_gathering.Has(shape)) Take(index, shape, _gatheringFor, reach, _gathering);
    });
    _additionsSeen = index.Additions();
    const bool isLost = !isKnown || Distance(around, _nearFor) > Drift;
    if (isLost || _gatheredUpTo == 0) {
        _gatheringFor = around;
        _gathering.Clear();
        _gatheredUpTo = 0;
    }
    const size_t end = isLost ? shapes.size() : std::min(shapes.size(), _gatheredUpTo + shapes.size() / Slices + 1);
    const Bounds box = Bounds{_gatheringFor, _gatheringFor}.Grown(reach);
    for (; _gatheredUpTo < end; ++_gatheredUpTo) {
        // Most shapes are out of reach, which the index's kept bounds tell without a look at the shape.
        if (index.BoundsOf(_gatheredUpTo).Intersects(box))
            Take(index, *shapes[_gatheredUpTo], _gatheringFor, reach, _gathering);
    }
    if (_gatheredUpTo < shapes.size()) return;
    RememberMoves();
    std::swap(_near, _gathering);
    _candidatesFor.reset();
    _nearFor = _gatheringFor;
    _gatheredUpTo = 0;
}

void NearSolids::Clear() {
    _near.Clear();
    _gathering.Clear();
    _nearFor = _gatheringFor = Vec3(Infinity);
    _gatheredUpTo = 0;
    _candidatesFor.reset();
    _placed.clear();
    _moved.clear();
}

void NearSolids::List::Clear() {
    gathered.clear();
    entries.clear();
}

// One that was gathered while it was enabled before is kept, though disabled, and needs no second place.
bool NearSolids::List::Has(const Shape& shape) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.shape.Get() == &shape; });
}

bool NearSolids::Take(const ShapeIndex& index, const Shape& shape, Vec3 around, float reach, List& list) const {
    const Bounds& bounds = shape.WorldBounds();
    if (!bounds.Intersects(Bounds{around, around}.Grown(reach)) || !IsSolid(shape) || (skips && skips(shape)))
        return false;
    list.gathered.push_back(bounds);
    list.entries.push_back({.tenancy = index.TenancyOf(shape), .shape = &shape});
    return true;
}

// Without a branch for each solid, which would be guessed wrong for many of them.
void NearSolids::FindCandidates(const Bounds& around) {
    const std::vector<Bounds>& gathered = _near.gathered;
    _candidates.resize(gathered.size());
    size_t count = 0;
    for (size_t i = 0; i < gathered.size(); ++i) {
        _candidates[count] = static_cast<uint32_t>(i);
        count += gathered[i].Intersects(around) ? 1 : 0;
    }
    _candidates.resize(count);
    _candidatesFor = around;
}

void NearSolids::Place(const ShapeIndex& index, const Bounds& near, float step) {
    _placed.clear();
    _clock += step;
    const Bounds roughly = near.Grown(Moving);
    if (!_candidatesFor || !_candidatesFor->Contains(roughly)) FindCandidates(roughly.Grown(CandidateMargin));
    for (const uint32_t i : _candidates) {
        if (!_near.gathered[i].Intersects(roughly)) continue;
        Entry& entry = _near.entries[i];
        if (!index.Holds(entry.tenancy) && !IsStillEnabled(index, entry)) continue;
        if (const uint32_t changes = index.ChangesAt(entry.tenancy.slot); entry.placedAt != changes) {
            // A change of a solid that was placed before is a move. One placed for the first time, as after a new
            // gathering, moved when the last list saw it move.
            entry.movedAt = entry.placedAt ? _clock : LastMoveOf(*entry.shape);
            PlaceAnew(entry, entry.shape->Placed());
            entry.placedAt = changes;
        }
        entry.solid.isMoving = _clock - entry.movedAt < MovingTime;
        if (entry.solid.bounds.Intersects(near)) _placed.push_back(&entry.solid);
    }
}

// Many moving parts only turn or slide, and keep their size, so that what their size tells is kept.
void NearSolids::PlaceAnew(Entry& entry, const PlacedSolid& placed) {
    const PlacedSolid& before = entry.solid.placed;
    const bool isResized =
        !entry.placedAt || placed.primitive != before.primitive || placed.halfSize != before.halfSize;
    if (isResized) entry.solid.isThin = IsThin(placed);
    entry.solid.bounds = placed.WorldBounds();
    entry.solid.placed = placed;
}

double NearSolids::LastMoveOf(const Shape& shape) const {
    const auto moved = std::ranges::find(_moved, &shape, &std::pair<const Shape*, double>::first);
    return moved == _moved.end() ? -Infinity : moved->second;
}

// When the next list takes over, its solids learn from these, as each is first placed, whether it moved lately. A move
// of a solid already placed is told by its entry alone, with no search.
void NearSolids::RememberMoves() {
    std::erase_if(_moved, [this](const auto& moved) { return _clock - moved.second >= MovingTime; });
    for (const Entry& entry : _near.entries) {
        if (_clock - entry.movedAt >= MovingTime || !entry.shape) continue;
        const auto moved = std::ranges::find(_moved, entry.shape.Get(), &std::pair<const Shape*, double>::first);
        if (moved == _moved.end())
            _moved.emplace_back(entry.shape.Get(), entry.movedAt);
        else
            moved->second = std::max(moved->second, entry.movedAt);
    }
}

// A shape whose slot in the index went to another was disabled, or moved to another slot when one before it went.
bool NearSolids::IsStillEnabled(const ShapeIndex& index, Entry& entry) {
    if (!entry.shape || !entry.shape->IsActiveAndEnabled()) return false;
    entry.tenancy = index.TenancyOf(*entry.shape);
    return true;
}

}  // namespace Engine
