#pragma once

#include "bots/zones/path_zones.h"
#include "character/platforms/waypoint_manager.h"

namespace Cragspire::BotSystem {

struct MovePlatformPathUpdaterData {
    Ref<TargetPoint> WaitPoint;          ///< Where the bot waits for the platform.
    Ref<TargetPoint> PlatformPoint;      ///< On the platform.
    Ref<TargetPoint> ExitPlatformPoint;  ///< Beyond the far stop.
    Ref<SceneObject> EnterPoint;         ///< The platform's waypoint at the near stop.
    Ref<SceneObject> ExitPoint;          ///< The one at the far stop.
    Ref<WaypointManager> Waypoints;

    void Describe(Fields& fields);
};

/// Rides a platform: boards while it rests at the near stop, and steps off while it rests at the far one. A jump that
/// has begun is seen through.
/// With any other target the bot stands, so a path zone must take over before the exit marker is reached. Where the bot
/// waits, the flag zones of the stops hold it.
class MovePlatformPathUpdater final : public CustomPathUpdater<MovePlatformPathUpdaterData> {
public:
    using CustomPathUpdater::CustomPathUpdater;

    void Init(const MovePlatformPathUpdaterData& data) override;
    Vec3 CurrentWaypoint() const override { return TargetData().TargetPosition(); }
    bool CanMove() override;

private:
    bool RestsAt(const Ref<SceneObject>& stop) const;

    MovePlatformPathUpdaterData _data;
    bool _isUnderWay = false;  ///< It was let go the last time it stood on something.
    bool _wasResting = true;   ///< A rest that is under way when it comes is not the start of one.
    double _restBegan = -std::numeric_limits<double>::infinity();
};

class SetMovePlatformPathUpdater final
    : public SetCustomPathUpdaterZone<MovePlatformPathUpdaterData, MovePlatformPathUpdater> {};

}  // namespace Cragspire::BotSystem
