#pragma once

#include "bots/jumps/jump_point.h"
#include "bots/routes/target_point.h"
#include "bots/zones/move_platform_path.h"
#include "levels/course/course.h"
#include "levels/course/crossing.h"

namespace Engine {
class PathFinder;
}

namespace Cragspire::BotSystem {

/// On a marker: the step of a stage's route that leads to it.
class CourseStep final : public Component {
public:
    Levels::RouteStep step;
    /// Nothing on the way moves, and the path finder knows the floor: links and jump points do the job.
    bool isPlain = false;
    /// Of the ride on a ferry that the step is part of; its zone steers the bot from where it waits until it is off.
    Ref<SetMovePlatformPathUpdater> ride;
};

/// On a stage whose gadgets need markers and zones of their own: bots follow the `TargetPoint`s below it, in their
/// order, in place of its route. They go in straight lines, until a zone says otherwise, and jump at every edge.
class HandLaidWay final : public Component {};

/// Lays out all that bots need to climb a course, from the routes of its stages: a marker for each step, a link and a
/// jump point at each gap, zones at ferries and rolling balls, and one at the top in which they leave.
class CourseRoute final : public Component {
public:
    void Describe(Fields& fields) override;

    /// One for the start, one for each save point and one for the prize. The first call lays everything out.
    const std::vector<Ref<TargetPoint>>& Entries();

private:
    void Build();
    TargetPoint& AddEntry(const SceneObject& place, const std::vector<Levels::RouteStep>& steps, Vec3 from);
    std::vector<TargetPoint*> HandLaidMarkers(int from) const;
    TargetPoint& AddMarker(const Levels::RouteStep& step);
    bool TryAddRide(const Levels::RouteStep& boarding, const Levels::RouteStep& leaving, Vec3 from, TargetPoint& entry);
    TargetPoint& AddRideMarker(const Levels::RouteStep& step, SceneObject& parent, Vec3 position);
    bool TryLayPlainWay(const Levels::RouteStep& step, Vec3 from);
    void AddJump(const Levels::RouteStep& step, const Levels::Crossing& crossing);
    bool IsWalkable(Vec3 point) const;

    Ref<Levels::Course> _course;  ///< By default the scene's.
    Ref<PathFinder> _pathFinder;
    Ref<JumpPointSetter> _jumpPointSetter;  ///< Its template also has a `ZoneLink`.
    Template _leaveZone;
    std::shared_ptr<IOverridePathData> _stepPathData;
    float _landingSpread = 0;  ///< Metres; each bot picks its own spot in a square this wide.
    float _spawnAside = 0;     ///< Metres from the middle of a landing at which bots appear.

    std::vector<Ref<TargetPoint>> _entries;
};

}  // namespace Cragspire::BotSystem
