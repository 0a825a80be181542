#include "level12/height/distance_counter.h"

#include "engine/content/fields.h"
#include "level12/data/level12_data_holder.h"
#include "level12/height/height_presenter.h"

namespace Cragspire::Levels::Level_12 {
namespace {

/// Hands out the keys of the markers.
struct InstanceIds {
    int last = 0;
};

}  // namespace

void DistanceCounter::Describe(Fields& fields) {
    fields("_markerTemplate", _markerTemplate);
    fields("_isBot", _isBot);
}

void DistanceCounter::OnCreate() {
    _instanceID = ++Shared<InstanceIds>().last;
}

void DistanceCounter::OnEnable() {
    HeightPresenter::AddView(_instanceID, _markerTemplate);
}

void DistanceCounter::OnDisable() {
    HeightPresenter::RemoveView(_instanceID);
    _previousHeight = -1;  // A new marker shows the height at once.
}

float DistanceCounter::GroundHeight() {
    return Level12DataHolder::GroundHeight();
}

void DistanceCounter::Update() {
    const float above = std::max(0.0F, Object().Position().y - GroundHeight());
    const int height = static_cast<int>(std::min(above, 2.0e9F));  // Far beyond any tower, and no overflow.
    _currentHeight = height;
    if (!_isBot && height == 0) MaxDistance = 0;
    if (height == _previousHeight) return;
    HeightPresenter::UpdateView(_instanceID, height);
    MaxDistance = std::max(MaxDistance, height);
    _previousHeight = height;
}

}  // namespace Cragspire::Levels::Level_12
