/*
 * Moves a bot's cursor through a marker's children and settles the position to head for. TryNext
 * asks the mode and then the current child before it moves. Each move ends in
 * UpdateCurrentPosition, which works down from this data through the current child at each level.
 */
#include "bots/routes/target_point_data.h"

#include "bots/routes/target_point.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void CustomPathData::Describe(Fields& fields) {
    fields.Required("_pathData", _pathData);
}

TargetPointData& TargetPointData::Empty() {
    struct EmptyData : TargetPointData {
        EmptyData() {
            IsNull = true;
            TargetPointMode = std::make_shared<EmptyTargetMode>();
            SelfOverridePathData = std::make_shared<EmptyPathData>();
        }
    };
    return Shared<EmptyData>();
}

Vec3 TargetPointData::SelfPosition() const {
    return SelfTargetPoint->SelfTargetPointData().TargetPosition();
}

Vec3 TargetPointData::GetNewCurrentPosition() {
    return _currentPosition = TargetPointMode->GetTargetPosition(*this) + Offset;
}

void TargetPointData::UpdateCurrentPosition() {
    GetNewCurrentPosition();
    if (HasPoints()) CurrentChild().UpdateCurrentPosition();
}

const IOverridePathData* TargetPointData::TargetOverridePathData() const {
    return TargetPointMode ? TargetPointMode->GetPathData(*this) : nullptr;
}

bool TargetPointData::TryNext() {
    if (!HasPoints() || !TargetPointMode->CanNext(*this)) return false;
    // A refusal still settles the position anew, so a bot that waits at a range may get another
    // place in it.
    if (const TargetPoint* child = GetTargetPoint(); child && !child->CanNext()) {
        UpdateCurrentPosition();
        return false;
    }
    TrySkip();
    Next();
    return true;
}

bool TargetPointData::TrySkip() {
    const TargetPoint* child = GetTargetPoint();
    if (!HasPoints() || !TargetPointMode->CanSkip(*this) || !child || !child->CanSkip()) return false;
    Next();
    return true;
}

void TargetPointData::Next() {
    if (!HasPoints()) return;
    // With three children the step from 2 gives 3, which becomes 0 in a loop and 2 again
    // otherwise, so CurrentChild stays in range.
    if (++CurrentIndex == Points->size()) CurrentIndex = IsLoopSequence ? 0 : CurrentIndex - 1;
    UpdateCurrentPosition();
}

}  // namespace Cragspire::BotSystem
