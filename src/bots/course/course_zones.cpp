#include "bots/course/course_zones.h"

#include "bots/zones/ball_zone.h"
#include "bots/zones/interaction_zones.h"
#include "bots/zones/moving_platform_zones.h"
#include "character/platforms/waypoint_manager.h"
#include "engine/physics/collider.h"
#include "levels/course/stage.h"

namespace Cragspire::BotSystem {
namespace {

constexpr Vec3 WaitingRoom{2.4F, 3, 2.4F};  ///< Metres.

/// A box that is inactive until its zone has been filled in.
SceneObject& CreateTrigger(std::string name, SceneObject& parent, Vec3 position, Vec3 size) {
    SceneObject& object = World::Current().CreateObject(std::move(name), &parent);
    object.SetActive(false);
    object.SetPosition(position);
    object.SetLayer(LayerNamed("NoQueries"));
    auto& box = object.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    return object;
}

/// Where the way from `from` to `to` crosses the line between the two waypoints, seen from above.
std::optional<Vec3> CrossingPoint(Vec3 from, Vec3 to, const WaypointManager& lane) {
    if (lane.waypoints.size() != 2) return std::nullopt;
    const auto side = [](Vec3 start, Vec3 end, Vec3 point) { return Cross(end - start, point - start).y; };
    const Vec3 first = lane.waypoints[0]->Position();
    const Vec3 second = lane.waypoints[1]->Position();
    const float before = side(first, second, from);
    const float after = side(first, second, to);
    if (before * after >= 0 || side(from, to, first) * side(from, to, second) >= 0) return std::nullopt;
    return Lerp(from, to, before / (before - after));
}

}  // namespace

void AddArrivalZones(TargetPoint& marker, float width) {
    const Vec3 place = marker.Object().Position();
    SceneObject& arrival = CreateTrigger("Arrival", marker.Object(), place, {width, 1, width});
    arrival.Add<ForceNextPointInteractionZone>().currentPoint = marker;
    arrival.SetActive(true);
    // Inside the other, so that the search is for the new target.
    SceneObject& turn = CreateTrigger("Turn", marker.Object(), place, {width - 0.5F, 0.5F, width - 0.5F});
    turn.Add<RecalculatePathZone>();
    turn.SetActive(true);
}

WaypointManager* FindFerry(const Levels::RouteStep& boarding) {
    constexpr float ShortestRest = 1;  // Seconds; less, and a bot that sets off at once still misses it.
    auto* ferry = boarding.anchor->Find<WaypointManager>();
    return ferry && ferry->waypoints.size() == 2 && ferry->waitTime >= ShortestRest ? ferry : nullptr;
}

SetMovePlatformPathUpdater& AddRideZone(const MovePlatformPathUpdaterData& ride, SceneObject& parent) {
    // Wider than the arrival at the marker, so that a bot that counts as there is inside.
    constexpr Vec3 Size{2.6F, 3, 2.6F};  // Metres.
    SceneObject& object = CreateTrigger("Ride", parent, ride.WaitPoint->Object().Position() + Axis::Up, Size);
    auto& zone = object.Add<SetMovePlatformPathUpdater>();
    zone.data = ride;
    object.SetActive(true);
    return zone;
}

void AddFerryStops(const MovePlatformPathUpdaterData& ride, Vec3 docked, Vec3 arrived, SceneObject& parent) {
    // The ferry is in when it is this near: a little before it comes to rest, so that those who wait are on their
    // feet as the rest begins, and the ride's updater lets them go.
    constexpr float DockingDistance = 1.5F;  // Metres.
    // With the bot's sensor, a little less than the distance at which a bot arrives at a marker: it takes in one that
    // has arrived and slides to a stop, and holds none short of the marker, which would then ride to and fro.
    constexpr float SeatRadius = 0.8F;  // Metres.
    const Vec3 sensor = Axis::Up;       // Above the feet, which the markers are at.

    SceneObject& seat = World::Current().CreateObject("Seat", &ride.PlatformPoint->Object());
    seat.SetActive(false);
    seat.SetLocalPosition(sensor);
    seat.SetLayer(LayerNamed("NoQueries"));
    seat.Add<SphereCollider>().SetRadius(SeatRadius);
    auto& target = seat.Add<MovingPlatformTarget>();
    seat.SetActive(true);

    for (const Vec3 stop : {docked, arrived}) {
        SceneObject& object = CreateTrigger("Stop", parent, stop + sensor, WaitingRoom);
        auto& room = object.Get<BoxCollider>();
        room.SetCenter(object.WorldPose().InverseTransformPoint(ride.WaitPoint->Object().Position() + sensor));
        room.SetEnabled(stop == docked);
        auto& zone = object.Add<MovingPlatformZone>();
        zone.minDistance = DockingDistance;
        zone.targets = {target};
        object.SetActive(true);
    }
}

bool TryAddBallZone(const Levels::RouteStep& step, Vec3 from, SceneObject& parent) {
    constexpr float Window = 0.8F;  // Seconds; enough to leave the waiting room from a standstill.
    const auto* stage = step.anchor->FindInParents<Levels::Stage>();
    if (!stage) return false;
    for (SphereCollider* ball : stage->Object().FindAllInChildren<SphereCollider>()) {
        const auto* lane = ball->Object().HasTag("DeadZone") && ball->IsMover()
                               ? ball->Object().FindInParents<WaypointManager>()
                               : nullptr;
        const std::optional<Vec3> crossing = lane ? CrossingPoint(from, step.Target(), *lane) : std::nullopt;
        if (!crossing) continue;

        SceneObject& gate = CreateTrigger("BallGate", parent, *crossing, {0.1F, 6, 0.1F});
        SceneObject& room = CreateTrigger("BallWait", parent, from, WaitingRoom);
        auto& zone = room.Add<BallZone>();
        zone.ball = ball->Object();
        zone.trigger = gate.Add<BallTrigger>();
        zone.canMoveTime = Window;
        gate.SetActive(true);
        room.SetActive(true);
        return true;
    }
    return false;
}

}  // namespace Cragspire::BotSystem
