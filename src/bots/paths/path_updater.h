#pragma once

#include "bots/core/bot.h"
#include "bots/routes/destination_point.h"

namespace Cragspire::BotSystem {

/// Turns a bot's target into the next point to steer at.
class IPathUpdater {
public:
    virtual ~IPathUpdater() = default;

    virtual float DistanceToTarget() const = 0;
    virtual Vec3 CurrentWaypoint() const = 0;
    /// Asked once a frame while the bot wants to move; this is also where it advances and arrives.
    virtual bool CanMove() = 0;
    virtual void ResetCalculatePath() = 0;
    virtual void StopCalculatePath() = 0;
};

/// What all updaters share: the target, the settings in force and the arrival.
class PathUpdater : public IPathUpdater, public IDisposable, public Tracked {
public:
    explicit PathUpdater(Bot& bot) : _bot(bot) {}

    float DistanceToTarget() const override { return Distance(BotPosition(), TargetData().TargetPosition()); }
    void ResetCalculatePath() override {}
    void StopCalculatePath() override {}
    void Dispose() override;

protected:
    /// The empty data for a bot without a route.
    TargetPointData& TargetData() const;
    /// Of its feet.
    Vec3 BotPosition() const;
    /// The target's settings if it has any, else the bot's.
    const PathData& CurrentPathData() const;
    /// Advances the route if the target is reached, and tells whether the bot may move in this frame.
    bool TryComplete(bool canSetIdle);

    Bot& _bot;

private:
    Task<> RecalculateAfterDelay();

    TaskHandle _delayedRecalculation;
};

/// Steers straight at the target.
class WaypointPathUpdater final : public PathUpdater {
public:
    using PathUpdater::PathUpdater;

    Vec3 CurrentWaypoint() const override { return TargetData().TargetPosition(); }
    bool CanMove() override { return TryComplete(false); }
};

/// Base of a level's own updaters, which a `SetCustomPathUpdaterZone` installs.
template <class TData>
class CustomPathUpdater : public PathUpdater {
public:
    using PathUpdater::PathUpdater;

    virtual void Init(const TData& data) = 0;
};

}  // namespace Cragspire::BotSystem
