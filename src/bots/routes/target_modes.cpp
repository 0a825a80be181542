/*
 * Turns markers into positions: the marker's own, a picked child's, a random spot in a box, or the
 * children in turn. `Construct` prepares the mode or the data from the marker, and
 * `GetTargetPosition` works from that later. Child lists are held by shared pointer, so copies of
 * the data share one list.
 */
#include "bots/routes/target_modes.h"

#include "bots/routes/target_point.h"

namespace Cragspire::BotSystem {

Vec3 PointTargetMode::GetTargetPosition(const TargetPointData& data) {
    return data.SelfTargetPoint ? data.SelfTargetPoint->Object().Position() : Vec3(0);
}

void RandomPointTargetMode::Construct(TargetPointData& data, TargetPoint& targetPoint) {
    _onlyActivePoints = targetPoint.onlyActivePoints;
    _useWeight = targetPoint.useWeight;
    _useShuffle = targetPoint.useShuffle;
    data.Points = std::make_shared<std::vector<TargetPointData>>();
    for (const Ref<TargetPoint>& child : targetPoint.points) data.Points->push_back(child->GetData());
}

TargetPointData& RandomPointTargetMode::Pick(const TargetPointData& data) {
    if (!data.Points) return TargetPointData::Empty();
    _candidates.clear();
    for (TargetPointData& child : *data.Points) {
        // A child whose marker is gone counts as inactive.
        const bool isActive = child.SelfTargetPoint && child.SelfTargetPoint->Object().IsActiveInHierarchy();
        if (isActive || !_onlyActivePoints) _candidates.push_back({&child, child.Weight});
    }
    if (_candidates.empty()) return TargetPointData::Empty();
    // A lone candidate is taken without a draw, whatever its weight.
    if (_candidates.size() == 1) return *_candidates[0].Data;
    return _useWeight ? *Chance::FromWeight(_candidates, Chance::SumOfWeights, _useShuffle)
                      : *_candidates[Rng().Index(_candidates.size())].Data;
}

Vec3 RangeTargetMode::GetTargetPosition(const TargetPointData& data) {
    // A dynamic box is measured anew at each call, so it follows its marker; others keep the one
    // from `Construct`.
    if (data.Type == PointType::Dynamic && data.SelfTargetPoint)
        CalculateRange(*data.SelfTargetPoint, data.DynamicAxis);
    Vec3 position;
    for (int axis = 0; axis < 3; ++axis) position[axis] = Rng().Range(_min[axis], _max[axis]);
    return position;
}

void RangeTargetMode::CalculateRange(const TargetPoint& targetPoint, Vec3 axes) {
    const Vec3 center = targetPoint.Object().Position();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis left out keeps its earlier bounds: with axes (1, 0, 1) the box follows in x and
        // z only. A centre of 10 and a size of 4 give 8 to 12.
        if (axes[axis] <= 0) continue;
        _min[axis] = center[axis] - targetPoint.size[axis] / 2;
        _max[axis] = center[axis] + targetPoint.size[axis] / 2;
    }
}

void SequenceTargetMode::Construct(TargetPointData& data, TargetPoint& targetPoint) {
    data.IsLoopSequence = targetPoint.isLoopSequence;
    data.Points = std::make_shared<std::vector<TargetPointData>>();
    for (const Ref<TargetPoint>& child : targetPoint.points) {
        // A marker that lists itself goes in as its own place, so that the sequence doesn't
        // contain itself.
        data.Points->push_back(child == &targetPoint ? child->SelfTargetPointData() : child->GetData());
    }
}

}  // namespace Cragspire::BotSystem
