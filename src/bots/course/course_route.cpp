#include "bots/course/course_route.h"

#include "bots/course/course_zones.h"
#include "bots/jumps/jump_point.h"
#include "bots/jumps/zone_link.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace Cragspire::BotSystem {
namespace {

using Levels::RouteAction;
using Levels::RouteStep;

SceneObject& CreateAt(std::string name, SceneObject& parent, Vec3 position) {
    SceneObject& object = World::Current().CreateObject(std::move(name), &parent);
    object.SetPosition(position);
    return object;
}

bool IsSimple(const RouteStep& step) {
    return !step.isTimed &&
           (step.action == RouteAction::Walk || step.action == RouteAction::Jump || step.action == RouteAction::Double);
}

/// Whether the climber then stands at the step's end.
bool EndsStanding(RouteAction action) {
    return action != RouteAction::Bounce && action != RouteAction::Enter && action != RouteAction::Rise &&
           action != RouteAction::Wait && action != RouteAction::Pole;
}

/// Whether there is a floor at `point` that never moves.
bool IsFirm(Vec3 point) {
    const std::optional<RaycastHit> floor = Shared<Physics>().Raycast(point + Axis::Up * 0.5F, Axis::Down, 1);
    return floor && !floor->collider->IsMover();
}

void MakeSequence(TargetPoint& entry, const std::vector<TargetPoint*>& markers) {
    entry.targetPointMode = std::make_shared<SequenceTargetMode>();
    entry.points.assign(markers.begin(), markers.end());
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

const std::vector<Ref<TargetPoint>>& CourseRoute::Entries() {
    if (_entries.empty()) Build();
    return _entries;
}

void CourseRoute::Build() {
    if (!_course) _course = World::Current().Find<Levels::Course>();
    const std::vector<Ref<SceneObject>> landings = _course->Landings();
    _pathFinder->Scan();

    _entries.emplace_back(AddEntry(*landings.at(0), {}, Vec3(0)));
    for (size_t from = 0; from < landings.size(); ++from) {
        const std::vector<RouteStep> steps = _course->RouteFrom(static_cast<int>(from));
        const bool isLast = from + 1 == landings.size();
        // Nobody is ever placed at the last entry, so its own place does not matter.
        const SceneObject& place = *landings[isLast ? from : from + 1];
        const std::vector<TargetPoint*> handLaid = HandLaidMarkers(static_cast<int>(from));
        TargetPoint& entry =
            AddEntry(place, handLaid.empty() ? steps : std::vector<RouteStep>(), landings[from]->Position());
        if (!handLaid.empty()) MakeSequence(entry, handLaid);
        _entries.emplace_back(entry);
        if (isLast) {
            Instantiate(_leaveZone, {.parent = &Object(),
                                     .position = steps.empty() ? landings[from]->Position() : steps.back().End()});
        } else if (handLaid.empty() && !steps.empty() && entry.points.back()->Object().Get<CourseStep>().isPlain) {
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
    return {};
}

/// A sequence beside `place`, whose children lead there.
TargetPoint& CourseRoute::AddEntry(const SceneObject& place, const std::vector<RouteStep>& steps, Vec3 from) {
    // Bots are placed here, and the player in the middle.
    const Vec3 aside = place.Right() * (_entries.size() % 2 == 0 ? _spawnAside : -_spawnAside);
    SceneObject& object = CreateAt(fmt::format("Entry{}", _entries.size()), Object(), place.Position() + aside);
    object.SetRotation(place.Rotation());
    auto& entry = object.Add<TargetPoint>();
    if (!steps.empty()) entry.targetPointMode = std::make_shared<SequenceTargetMode>();
    bool isOnFirmFloor = true;
    for (const RouteStep& step : steps) {
        TargetPoint& marker = *entry.points.emplace_back(AddMarker(step));
        auto& way = marker.Object().Get<CourseStep>();
        const bool endsOnFirmFloor = EndsStanding(step.action) && IsFirm(step.End());
        way.isPlain = IsSimple(step) && isOnFirmFloor && endsOnFirmFloor && TryLayPlainWay(step, from);
        if (isOnFirmFloor && step.action == RouteAction::Board) TryAddFerryStops(step, from, Object());
        if (isOnFirmFloor && step.isTimed && TryAddBallZone(step, from, Object())) way.step.isTimed = false;
        from = step.End();
        isOnFirmFloor = endsOnFirmFloor;
    }
    return entry;
}

TargetPoint& CourseRoute::AddMarker(const RouteStep& step) {
    SceneObject& object = CreateAt(step.text, Object(), step.End());
    object.Add<CourseStep>().step = step;
    auto& marker = object.Add<TargetPoint>();
    marker.overridePathData = _stepPathData;
    return marker;
}

bool CourseRoute::TryLayPlainWay(const RouteStep& step, Vec3 from) {
    if (!IsWalkable(from) || !IsWalkable(step.End())) return false;
    const std::optional<Levels::Crossing> crossing =
        step.action == RouteAction::Walk ? std::nullopt : Levels::FindCrossing(from, step.End());
    if (!crossing) return true;
    // A longer one is several obstacles with floor between them, from where a search would lead back to the first.
    const float longestJump = step.action == RouteAction::Double ? 9 : 5.5F;  // Metres.
    if (Length(Horizontal(crossing->landing - crossing->takeOff)) > longestJump) return false;
    if (!IsWalkable(crossing->takeOff) || !IsWalkable(crossing->landing)) return false;
    AddJump(step, *crossing);
    return true;
}

void CourseRoute::AddJump(const RouteStep& step, const Levels::Crossing& crossing) {
    const Vec3 way = crossing.landing - crossing.takeOff;
    JumpPoint& point = _jumpPointSetter->Place(
        {.parent = &Object(), .position = crossing.takeOff, .rotation = LookRotation(Horizontal(way))});
    SceneObject& object = point.Object();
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
    return nearest && Distance(*nearest, point) < Tolerance;
}

}  // namespace Cragspire::BotSystem
