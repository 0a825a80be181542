/*
 * Moves a bot along a list of target data. `_points` keeps the entries as they were built, while
 * `_currentData` is a working copy that advances inside itself first; once it can't, `NextPoint`
 * chooses another entry and `SetPoint` copies it in.
 */
#include "bots/routes/destination_point.h"

namespace Cragspire::BotSystem {

DestinationPoint::DestinationPoint(SelectTargetMode selectTargetMode, const std::vector<Ref<TargetPoint>>& points)
    : _selectTargetMode(selectTargetMode) {
    if (points.empty()) throw std::invalid_argument("A bot's route has no marker");
    for (const Ref<TargetPoint>& point : points) _points.push_back(point->GetData());
    ResetPoint();
    // In an ordered route of plain markers, the bot thus heads for entry 1, with entry 0 behind it
    // as its starting place.
    NextData();
}

TargetPointData& DestinationPoint::GetPreviousTargetData() {
    SetPoint(_currentIndex - 1);
    return _currentData;
}

void DestinationPoint::NextData() {
    if (!_currentData.TryNext()) NextPoint();
    _currentData.TrySkip();
    _currentData.UpdateCurrentPosition();
}

void DestinationPoint::NextPoint() {
    switch (_selectTargetMode) {
        case SelectTargetMode::Order: return SetPoint(_currentIndex + 1);
        // Of three entries, 2 is followed by 0, whereas `Order` stays at 2 through the clamp.
        case SelectTargetMode::OrderLoop: return SetPoint((_currentIndex + 1) % static_cast<int>(_points.size()));
        case SelectTargetMode::Random: return SetPoint(static_cast<int>(Chance::IndexByWeight(_points)));
    }
}

void DestinationPoint::SetPoint(int point) {
    _currentIndex = std::clamp(point, 0, static_cast<int>(_points.size()) - 1);
    _currentData = _points[static_cast<size_t>(_currentIndex)];
    _currentData.UpdateCurrentPosition();
}

}  // namespace Cragspire::BotSystem
