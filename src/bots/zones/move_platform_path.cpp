#include "bots/zones/move_platform_path.h"

#include "bots/core/bot.h"
#include "character/player/player.h"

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
    // Sets off only as a rest begins, so that it is across before the platform goes.
    constexpr float Reaction = 0.25F;  // Seconds.
    const bool isResting = _data.Waypoints->IsWaiting();
    if (isResting && !std::exchange(_wasResting, isResting)) _restBegan = Time().Now();
    _wasResting = isResting;
    if (!TryComplete(false)) return _isUnderWay = false;
    // The platform may set off while the bot is in mid-jump, on or off; letting go then would drop it short.
    if (!_bot.Get<Player>().isGrounded()) return _isUnderWay;
    const TargetPoint* target = TargetData().GetTargetPoint();
    const bool mayGo = _isUnderWay || Time().Now() - _restBegan <= Reaction;
    _isUnderWay = _data.WaitPoint == target || (_data.PlatformPoint == target && RestsAt(_data.EnterPoint) && mayGo) ||
                  (_data.ExitPlatformPoint == target && RestsAt(_data.ExitPoint) && mayGo);
    return _isUnderWay;
}

bool MovePlatformPathUpdater::RestsAt(const Ref<SceneObject>& stop) const {
    return _data.Waypoints->IsWaiting() && stop == &_data.Waypoints->current();
}

}  // namespace Cragspire::BotSystem
