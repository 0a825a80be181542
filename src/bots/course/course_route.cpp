/*
 * Turns the routes of a course into scene objects that bots can follow, once, on the first request
 * for the entries. For each landing the build makes an entry whose child markers are the steps
 * from there, after a first one for the start without steps. A step between firm floors is left to
 * the path finder, with a jump point if there is a gap; a boarding and leaving pair may become a
 * ferry ride; other steps just keep their marker. The floor reached by one step decides how the
 * next may be laid, so steps are handled strictly in route order.
 */
#include "bots/course/course_route.h"

#include "bots/course/course_zones.h"
#include "bots/jumps/jump_point.h"
#include "bots/jumps/zone_link.h"
#include "character/platforms/waypoint_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace Cragspire::BotSystem {
namespace {

using Levels::RouteAction;
using Levels::RouteStep;

// `position` is in world space, though the object hangs below `parent`.
SceneObject& CreateAt(std::string name, SceneObject& parent, Vec3 position) {
    SceneObject& object = World::Current().CreateObject(std::move(name), &parent);
    object.SetPosition(position);
    return object;
}

// A timed step does not count even if it is a plain walk, as a searched path knows nothing of
// waiting.
bool IsSimple(const RouteStep& step) {
    return !step.isTimed &&
           (step.action == RouteAction::Walk || step.action == RouteAction::Jump || step.action == RouteAction::Double);
}

/// Whether the climber then stands at the step's end.
bool EndsStanding(RouteAction action) {
    // After one of these the next step cannot be plain or a ride, as both must start from firm
    // floor.
    return action != RouteAction::Bounce && action != RouteAction::Enter && action != RouteAction::Rise &&
           action != RouteAction::Wait && action != RouteAction::Pole;
}

/// Whether there is a floor at `point` that never moves.
bool IsFirm(Vec3 point) {
    // The ray starts 0.5 above the point and is 1 long, so it finds floor up to 0.5 below the
    // point and tolerates a step end that lies slightly under the surface.
    const std::optional<RaycastHit> floor = Shared<Physics>().Raycast(point + Axis::Up * 0.5F, Axis::Down, 1);
    return floor && !floor->collider->IsMover();
}

void MakeSequence(TargetPoint& entry, const std::vector<TargetPoint*>& markers) {
    entry.targetPointMode = std::make_shared<SequenceTargetMode>();
    entry.points.assign(markers.begin(), markers.end());
    // One dynamic child is enough to make the whole entry dynamic.
    if (std::ranges::any_of(markers, &TargetPoint::IsDynamic)) entry.pointType = PointType::Dynamic;
}

}  // namespace

void CourseRoute::Describe(Fields& fields) {
    fields("_course", _course);
    fields.Required("_pathFinder", _pathFinder);
    fields.Required("_jumpPointSetter", _jumpPointSetter);
    fields.Required("_leaveZone", _leaveZone);
    fields.Required("_stepPathData", _stepPathData);
    fields("_landingSpread", _landingSpread);
    fields("_spawnAside", _spawnAside);
}

// Build adds at least the start, so an empty list means that nothing has been laid out yet.
const std::vector<Ref<TargetPoint>>& CourseRoute::Entries() {
    if (_entries.empty()) Build();
    return _entries;
}

void CourseRoute::Build() {
    if (!_course) _course = World::Current().Find<Levels::Course>();
    const std::vector<Ref<SceneObject>> landings = _course->Landings();
    // Must come before the first AddEntry, whose plain steps ask the path finder for its nearest
    // points.
    _pathFinder->EnsureScanned();

    // Without steps the origin passed as `from` is never read. A course with no landings throws
    // here.
    _entries.emplace_back(AddEntry(*landings.at(0), {}, Vec3(0)));
    // Entry n leads to landing n, from the one before. With three landings, Entry1 leads to
    // landing 1, Entry2 to landing 2, and Entry3 from landing 2 to the prize, which gives four
    // entries with the start.
    for (size_t from = 0; from < landings.size(); ++from) {
        const std::vector<RouteStep> steps = _course->RouteFrom(static_cast<int>(from));
        const bool isLast = from + 1 == landings.size();
        // Nobody is ever placed at the last entry, so its own place does not matter.
        const SceneObject& place = *landings[isLast ? from : from + 1];
        // If this is not empty, AddEntry gets no steps and so lays nothing of the route; the
        // hand-laid markers then fill the entry.
        const std::vector<TargetPoint*> handLaid = HandLaidMarkers(static_cast<int>(from));
        TargetPoint& entry =
            AddEntry(place, handLaid.empty() ? steps : std::vector<RouteStep>(), landings[from]->Position());
        if (!handLaid.empty()) MakeSequence(entry, handLaid);
        _entries.emplace_back(entry);
        if (isLast) {
            Instantiate(_leaveZone, {.parent = &Object(),
                                     .position = steps.empty() ? landings[from]->Position() : steps.back().End()});
        } else if (handLaid.empty() && !steps.empty() && entry.points.back()->Object().Get<CourseStep>().isPlain) {
            // Ride markers are never plain, so a stage that ends with a ferry keeps its exact last
            // marker.
            TargetPoint& landing = *entry.points.back();
            landing.targetPointMode = std::make_shared<RangeTargetMode>();
            landing.size = {_landingSpread, 0, _landingSpread};
            AddArrivalZones(landing, _landingSpread);
        }
    }
}

std::vector<TargetPoint*> CourseRoute::HandLaidMarkers(int from) const {
    for (const Levels::Course::Leg& leg : _course->Legs()) {
        SceneObject& stage = leg.stage->Object();
        if (leg.from == from && stage.Find<HandLaidWay>()) return stage.FindAllInChildren<TargetPoint>();
    }
    // Also the result for a hand-laid stage without markers; the route is then used as usual.
    return {};
}

/// A sequence beside `place`, whose children lead there.
TargetPoint& CourseRoute::AddEntry(const SceneObject& place, const std::vector<RouteStep>& steps, Vec3 from) {
    // Bots are placed here, and the player in the middle.
    const Vec3 aside = place.Right() * (_entries.size() % 2 == 0 ? _spawnAside : -_spawnAside);
    // The entry joins the list after this returns, so the size is its index: Entry0 stands to the
    // right of the landing, Entry1 to the left.
    SceneObject& object = CreateAt(fmt::format("Entry{}", _entries.size()), Object(), place.Position() + aside);
    object.SetRotation(place.Rotation());
    auto& entry = object.Add<TargetPoint>();
    if (!steps.empty()) entry.targetPointMode = std::make_shared<SequenceTargetMode>();
    // Whether the coming step starts on firm floor. The landing itself is assumed to be.
    bool isOnFirmFloor = true;
    for (size_t i = 0; i < steps.size(); ++i) {
        const RouteStep& step = steps[i];
        // A ride uses up two steps: if steps 2 and 3 board and leave, `i` moves to 3 here and the
        // loop goes on with 4.
        if (isOnFirmFloor && i + 1 < steps.size() && TryAddRide(step, steps[i + 1], from, entry)) {
            from = steps[++i].End();
            isOnFirmFloor = IsFirm(from);
            continue;
        }
        TargetPoint& marker = *entry.points.emplace_back(AddMarker(step));
        auto& way = marker.Object().Get<CourseStep>();
        const bool endsOnFirmFloor = EndsStanding(step.action) && IsFirm(step.End());
        // TryLayPlainWay stands last because it places a jump point; the conditions before it keep
        // that from happening for a step that is not plain anyway.
        way.isPlain = IsSimple(step) && isOnFirmFloor && endsOnFirmFloor && TryLayPlainWay(step, from);
        // The ball zone now does the waiting. Left timed, the marker's copy would make
        // StepPathUpdater wait for a gap a second time.
        if (isOnFirmFloor && step.isTimed && TryAddBallZone(step, from, Object())) way.step.isTimed = false;
        from = step.End();
        isOnFirmFloor = endsOnFirmFloor;
    }
    if (std::ranges::any_of(entry.points, &TargetPoint::IsDynamic)) entry.pointType = PointType::Dynamic;
    return entry;
}

/// From firm floor onto a ferry and off at its other stop: the bot waits by the edge, gets on while the ferry rests
/// there, and off while it rests at the far stop, so that it is never left to jump after one that has set off.
bool CourseRoute::TryAddRide(const RouteStep& boarding, const RouteStep& leaving, Vec3 from, TargetPoint& entry) {
    constexpr float Sill = 0.9F;  // Metres kept from the edge, for a run-up.
    // The order of the tests matters: the anchor is searched for a ferry only if the two steps are
    // an untimed boarding and leaving.
    WaypointManager* ferry = boarding.action == RouteAction::Board && leaving.action == RouteAction::Leave &&
                                     !boarding.isTimed && !leaving.isTimed
                                 ? FindFerry(boarding)
                                 : nullptr;
    if (!ferry) return false;
    // FindFerry accepts two waypoints and no other number, so the list is never empty here.
    const auto nearest = [](const WaypointManager& lane, Vec3 place) {
        return std::ranges::min(lane.waypoints, {},
                                [place](const Ref<SceneObject>& stop) { return Distance(stop->Position(), place); });
    };
    const Ref<SceneObject> enter = nearest(*ferry, from);
    const Ref<SceneObject> exit = nearest(*ferry, leaving.End());
    // Still before anything has been created, so the caller can lay both steps as ordinary
    // markers.
    if (enter == exit) return false;

    // Where its target will be when the ferry rests at the near stop.
    const Vec3 docked = boarding.Target() + enter->Position() - ferry->Object().Position();
    // With the ferry at x = 4, its target at 5 and the near stop at 10, `docked` is 5 + 10 - 4 =
    // 11.
    const std::optional<Levels::Crossing> crossing = Levels::FindCrossing(from, docked);
    Vec3 wait = from;
    // From x = 0 with the take-off at 8 the bot waits at 7.1. A take-off within 0.9 leaves it at
    // `from`, since stepping back would go past that.
    if (crossing && Length(Horizontal(crossing->takeOff - from)) > Sill)
        wait = crossing->takeOff - Normalized(Horizontal(crossing->takeOff - from)) * Sill;
    // And just beyond the gap at the far stop, so that it is off before the ferry goes.
    const Vec3 arrived = boarding.Target() + exit->Position() - ferry->Object().Position();
    const std::optional<Levels::Crossing> landing = Levels::FindCrossing(arrived, leaving.End());
    // The length test also keeps a zero vector from being normalized, when the gap ends right at
    // the step's end.
    const Vec3 off = landing && Length(Horizontal(leaving.End() - landing->landing)) > Sill
                         ? landing->landing + Normalized(Horizontal(leaving.End() - landing->landing)) * Sill
                         : leaving.End();

    // The platform marker hangs below the anchor, so it travels with the ferry; the other two stay
    // put.
    MovePlatformPathUpdaterData ride{
        .WaitPoint = AddRideMarker(boarding, Object(), wait),
        .PlatformPoint = AddRideMarker(boarding, *boarding.anchor, boarding.Target()),
        .ExitPlatformPoint = AddRideMarker(leaving, Object(), off),
        .EnterPoint = enter,
        .ExitPoint = exit,
        .Waypoints = *ferry,
    };
    ride.PlatformPoint->pointType = PointType::Dynamic;
    ride.WaitPoint->Object().SetName("wait to " + boarding.text);
    entry.points.insert(entry.points.end(), {ride.WaitPoint, ride.PlatformPoint, ride.ExitPlatformPoint});
    AddFerryStops(ride, docked, arrived, Object());
    SetMovePlatformPathUpdater& zone = AddRideZone(ride, Object());
    // CourseGuide takes a step with a `ride` as steered by zones, so all three need it.
    for (const Ref<TargetPoint>& marker : {ride.WaitPoint, ride.PlatformPoint, ride.ExitPlatformPoint})
        marker->Object().Get<CourseStep>().ride = zone;
    return true;
}

TargetPoint& CourseRoute::AddRideMarker(const RouteStep& step, SceneObject& parent, Vec3 position) {
    TargetPoint& marker = AddMarker(step);
    SceneObject& object = marker.Object();
    object.SetParent(&parent);
    // Set after the parent, so that it holds whatever the change of parent did.
    object.SetPosition(position);
    return marker;
}

TargetPoint& CourseRoute::AddMarker(const RouteStep& step) {
    SceneObject& object = CreateAt(step.text, Object(), step.End());
    // A copy, so AddEntry can clear its `isTimed` without touching the route.
    object.Add<CourseStep>().step = step;
    auto& marker = object.Add<TargetPoint>();
    marker.overridePathData = _stepPathData;
    return marker;
}

bool CourseRoute::TryLayPlainWay(const RouteStep& step, Vec3 from) {
    if (!IsWalkable(from) || !IsWalkable(step.End())) return false;
    // A walk is never searched for a gap, and gets no jump point.
    const std::optional<Levels::Crossing> crossing =
        step.action == RouteAction::Walk ? std::nullopt : Levels::FindCrossing(from, step.End());
    if (!crossing) return true;
    // A longer one is several obstacles with floor between them, from where a search would lead back to the first.
    const float longestJump = step.action == RouteAction::Double ? 9 : 5.5F;  // Metres.
    // Height is left out: a way of (3, 2, 4) counts as 5 and passes for a single jump.
    if (Length(Horizontal(crossing->landing - crossing->takeOff)) > longestJump) return false;
    if (!IsWalkable(crossing->takeOff) || !IsWalkable(crossing->landing)) return false;
    // Last, so that a refused step leaves no jump point behind.
    AddJump(step, *crossing);
    return true;
}

void CourseRoute::AddJump(const RouteStep& step, const Levels::Crossing& crossing) {
    const Vec3 way = crossing.landing - crossing.takeOff;
    JumpPoint& point = _jumpPointSetter->Place(
        {.parent = &Object(), .position = crossing.takeOff, .rotation = LookRotation(Horizontal(way))});
    SceneObject& object = point.Object();
    // The size is the index of the entry being laid, and so the number of the landing it leads to.
    object.SetName(fmt::format("{} to save point {}", step.text, _entries.size()));
    // A bot judges for itself when a long jump needs its second half; an early one would fall short.
    point.CanDoubleJump = step.action != RouteAction::Double;

    auto& link = object.Get<ZoneLink>();
    link.end = CreateAt("Landing", object, crossing.landing);
    link.Apply();
}

bool CourseRoute::IsWalkable(Vec3 point) const {
    constexpr float Tolerance = 0.85F;  // Metres; a link reaches 1.
    const std::optional<Vec3> nearest = _pathFinder->NearestPoint(point);
    // Height counts here: with the nearest floor 0.9 below, the point is refused.
    return nearest && Distance(*nearest, point) < Tolerance;
}

}  // namespace Cragspire::BotSystem
