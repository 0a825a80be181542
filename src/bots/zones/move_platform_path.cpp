#include "bots/zones/move_platform_path.h"

namespace Cragspire::BotSystem {

void MovePlatformPathUpdaterData::Describe(Fields& fields) {
    fields.Required("WaitPoint", WaitPoint);
    fields.Required("PlatformPoint", PlatformPoint);
    fields.Required("ExitPlatformPoint", ExitPlatformPoint);
    fields.Required("EnterPoint", EnterPoint);
    fields.Required("ExitPoint", ExitPoint);
    fields.Required("WaypointManager", Waypoints);
}

void MovePlatformPathUpdater::Init(const MovePlatformPathUpdaterData& data) {
    _data = data;
    TryComplete(true);
}

bool MovePlatformPathUpdater::CanMove() {
    if (!TryComplete(false)) return false;
    const TargetPoint* target = TargetData().GetTargetPoint();
    if (_data.WaitPoint == target) return true;
    if (_data.PlatformPoint == target) return RestsAt(_data.EnterPoint);
    return _data.ExitPlatformPoint == target && RestsAt(_data.ExitPoint);
}

bool MovePlatformPathUpdater::RestsAt(const Ref<SceneObject>& stop) const {
    return _data.Waypoints->IsWaiting() && stop == &_data.Waypoints->current();
}

}  // namespace Cragspire::BotSystem
