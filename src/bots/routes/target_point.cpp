/*
 * Turns a marker's fields into the data that a bot follows. CreateData copies the plain fields,
 * the mode adds its parts in Construct, and the position comes last because the mode works it out.
 * The data built last and the data of the marker's own place are both kept for later reads.
 */
#include "bots/routes/target_point.h"

#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void TargetPoint::Describe(Fields& fields) {
    fields("_targetPointMode", targetPointMode);
    fields("_pointType", pointType);
    fields("_offset", offset);
    fields("_weight", weight);
    fields("_overridePathData", overridePathData);
    fields("_points", points);
    // Both checks read the mode and the children, so those have to be described above.
    fields.Check("_points", !IsSequence() || !points.empty(), "a sequence needs a child");
    fields.Check("_points", !IsRandomPoint() || std::ranges::count(points, Ref(this)) == 0,
                 "a random marker cannot pick itself");
    fields("_onlyActivePoints", onlyActivePoints);
    fields("_useWeight", useWeight);
    fields("_useShuffle", useShuffle);
    fields("_size", size);
    fields("_dynamicAxis", dynamicAxis);
    fields("_isLoopSequence", isLoopSequence);
    fields("_nextConditions", nextConditions);
    fields("_skipConditions", skipConditions);
}

TargetPointData TargetPoint::CreateData() {
    TargetPointData data;
    data.TargetPointMode = targetPointMode;
    data.SelfOverridePathData = overridePathData;
    data.SelfTargetPoint = this;
    data.Weight = weight;
    data.Offset = offset;
    data.Type = pointType;
    data.DynamicAxis = dynamicAxis;
    return data;
}

TargetPointData TargetPoint::GetData() {
    TargetPointData data = CreateData();
    targetPointMode->Construct(data, *this);
    data.UpdateCurrentPosition();
    _currentTargetPointData = data;
    return data;
}

TargetPointData& TargetPoint::CurrentTargetPointData() {
    if (!_currentTargetPointData) GetData();
    return *_currentTargetPointData;
}

TargetPointData& TargetPoint::SelfTargetPointData() {
    if (!_selfTargetPointData) {
        TargetPointData data = CreateData();
        // Where the mode names no self mode, the marker's own mode stays.
        if (const auto selfMode = targetPointMode->GetSelfMode()) data.TargetPointMode = selfMode;
        data.TargetPointMode->Construct(data, *this);
        _selfTargetPointData = data;
    }
    // A static point answers with its stored position, so without this it would keep the one from
    // the first read.
    _selfTargetPointData->UpdateCurrentPosition();
    return *_selfTargetPointData;
}

bool TargetPoint::CanNext() const {
    // With no conditions this holds, while CanSkip does not: such a marker can be left and is not
    // passed over.
    return std::ranges::all_of(nextConditions, &ITargetPointCondition::Check);
}

bool TargetPoint::CanSkip() const {
    return std::ranges::any_of(skipConditions, &ITargetPointCondition::Check);
}

}  // namespace Cragspire::BotSystem
