#pragma once

#include "bots/routes/target_point.h"
#include "bots/zones/path_zones.h"
#include "special_levels/prison/activation/lift_action.h"

namespace Cragspire::BotSystem {

struct LiftPathUpdaterData {
    Ref<TargetPoint> Start;                    ///< At the lower stop.
    std::vector<Ref<TargetPoint>> LiftPoints;  ///< On the lift.
    Ref<TargetPoint> End;                      ///< At the upper stop.
    Ref<Levels::Prison::LiftAction> Lift;

    void Describe(Fields& fields);
};

/// Boards a lift while it rests below, and steps off while it rests above. With any other target the bot stands, so a
/// path zone must take over before the last marker is reached.
class LiftPathUpdater final : public CustomPathUpdater<LiftPathUpdaterData> {
public:
    using CustomPathUpdater::CustomPathUpdater;

    void Init(const LiftPathUpdaterData& data) override { _data = data; }
    Vec3 CurrentWaypoint() const override { return TargetData().TargetPosition(); }
    bool CanMove() override;

private:
    LiftPathUpdaterData _data;
};

struct SpeedZonePathUpdaterData {
    Vec2 WaitTimeRange{0};  ///< Seconds.
    std::vector<Ref<TargetPoint>> StopPoints;

    void Describe(Fields& fields);
};

/// Runs straight from marker to marker, and catches its breath at some of them.
class SpeedZonePathUpdater final : public CustomPathUpdater<SpeedZonePathUpdaterData> {
public:
    using CustomPathUpdater::CustomPathUpdater;

    void Init(const SpeedZonePathUpdaterData& data) override { _data = data; }
    Vec3 CurrentWaypoint() const override { return TargetData().TargetPosition(); }
    bool CanMove() override;

private:
    SpeedZonePathUpdaterData _data;
    double _pauseEnd = 0;  ///< Game time.
};

class SetLiftPathUpdaterZone final : public SetCustomPathUpdaterZone<LiftPathUpdaterData, LiftPathUpdater> {};
class SetSpeedZonePathUpdaterZone final
    : public SetCustomPathUpdaterZone<SpeedZonePathUpdaterData, SpeedZonePathUpdater> {};

}  // namespace Cragspire::BotSystem
