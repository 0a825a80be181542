/*
 * Lays stages end to end, either straight on or in a spiral about the local vertical axis, and
 * puts a pit beneath them. OnBuilt first collects the legs, then walks the children in order with
 * a cursor and a heading that pass from one stage's exit to the next one's entry. OnCreate digs
 * the pits and needs the legs and poses that this walk leaves behind. The order of the children is
 * thus the order of the course.
 */
#include "levels/course/course.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/maths/bounds.h"

namespace Cragspire::Levels {
namespace {

// Degrees from +Z towards +X: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Bearing(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

/// Around the entry and every step, in the space of `frame`.
Bounds RouteBounds(const Stage& stage, const Pose& frame) {
    // Starting from the entry keeps the bounds valid for a stage without steps.
    const Vec3 entry = frame.InverseTransformPoint(stage.Entry());
    Bounds bounds{entry, entry};
    for (const RouteStep& step : stage.Route()) {
        const Vec3 point = frame.InverseTransformPoint(step.Target());
        bounds = bounds.Merged({point, point});
    }
    return bounds;
}

}  // namespace

void Landing::Describe(Fields& fields) {
    fields("number", number);
}

void Course::Describe(Fields& fields) {
    fields("radius", _radius);
    fields("start", _start);
    fields("clockwise", _clockwise);
    fields("pit", _pit);
    fields("pitDepth", _pitDepth);
    fields("pitMargin", _pitMargin);
}

void Course::OnBuilt() {
    // Comes first because the progress below is divided by the number of legs.
    CollectLegs();
    Vec3 cursor(0, 0, -_start.value_or(_radius ? _radius->x : 0));
    float heading = 0;
    size_t placed = 0;
    std::vector<SceneObject*> waiting;  // For the stage that they are to face.
    const auto placeWaiting = [&] {
        // The object's own pose becomes an offset from the cursor, turned by the heading.
        for (SceneObject* object : waiting)
            object->SetLocalPose(Pose{cursor, Euler(0, heading, 0)} * object->LocalPose());
        waiting.clear();
    };
    for (const auto& child : Object().Children()) {
        const Stage* stage = child->Find<Stage>();
        if (!stage) {
            waiting.push_back(child.get());
            continue;
        }
        // Counts the stage itself: of four stages the first has 0.25 and the last 1, so the last
        // aims at the final radius.
        const float progress = static_cast<float>(++placed) / static_cast<float>(_legs.size());
        // On a straight course the stage's own yaw adds up along the way: yaws of 0, 90 and 0 give
        // headings of 0, 90 and 90.
        heading = _radius ? Heading(cursor, *stage, progress) : heading + EulerAngles(child->LocalRotation()).y;
        // Must run before the cursor moves on, so that the waiting objects stand at this stage's
        // entry.
        placeWaiting();
        child->SetLocalPose({cursor, Euler(0, heading, 0)});
        cursor = child->LocalPose().TransformPoint(stage->exit);
    }
    // What follows the last stage stands at its exit and keeps its heading.
    placeWaiting();
}

void Course::CollectLegs() {
    int last = -1;
    for (const auto& child : Object().Children()) {
        // The count goes up only for a child with a landing, as the test stops before it
        // otherwise. Landings 0, 1, 3 throw at the 3, where 2 is due.
        if (const Landing* landing = child->Find<Landing>(); landing && landing->number != ++last) {
            throw ContentError(
                fmt::format("{}: landing {} stands where {} is due", child->Path(), landing->number, last));
        }
        // Stages ahead of the first landing count as leading from number 0.
        if (Stage* stage = child->Find<Stage>()) _legs.push_back({stage, std::max(last, 0)});
    }
}

/// The heading with which the stage ends at the wanted distance from the axis, or as near to it as its length allows.
float Course::Heading(Vec3 entry, const Stage& stage, float progress) const {
    const float from = Length(Horizontal(entry));
    // A stage's own radius wins over the spiral's. With a radius from 30 to 10 and four stages,
    // the first is to end at 25.
    const float to = stage.radius.value_or(Lerp(_radius->x, _radius->y, progress));
    const float chord = Length(Horizontal(stage.exit));
    // Law of cosines in the triangle of axis, entry and exit: 10, 10 and a wanted 10 give 0.5, a
    // turn of 60 degrees from inward. The lower limit avoids a division by zero at the axis or for
    // a stage without horizontal length.
    const float cosine = (from * from + chord * chord - to * to) / std::max(2 * from * chord, 1e-3F);
    // An unreachable distance is clamped: from 20 with a length of 5 towards 10 gives 1.625, so
    // the stage runs straight inward and ends at 15.
    const float fromInward = Degrees(std::acos(std::clamp(cosine, -1.0F, 1.0F)));
    // The exit's own bearing is taken off because the heading turns the whole stage, whose exit
    // need not lie along its Z axis.
    return Bearing(-entry) + (_clockwise ? -fromInward : fromInward) - Bearing(stage.exit);
}

void Course::OnCreate() {
    if (!_pit) return;
    for (size_t leg = 0; leg < _legs.size(); ++leg) DigPit(leg);
}

void Course::DigPit(size_t leg) {
    constexpr float Thickness = 4;  // Metres; the fastest fall covers one in a physics step.
    SceneObject& stage = _legs[leg].stage->Object();
    const Bounds route = RouteBounds(*_legs[leg].stage, stage.WorldPose());
    // The margin reaches under both neighbours.
    float floor = route.min.y;
    // For the first leg, leg - 1 wraps round to the largest size_t and fails the test below, just
    // as the index past the end does.
    for (const size_t other : {leg - 1, leg + 1}) {
        if (other < _legs.size()) floor = std::min(floor, RouteBounds(*_legs[other].stage, stage.WorldPose()).min.y);
    }
    // The slab's top lies _pitDepth below the floor: with a floor at 0 and a depth of 9 the centre
    // is at -11 and the top at -9.
    const Vec3 middle = Horizontal(route.Center()) + Axis::Up * (floor - _pitDepth - Thickness / 2);
    // The margin counts on both sides: a route 10 wide with a margin of 15 gets a pit 40 wide.
    const Vec3 size = Horizontal(route.Size()) + Vec3(2 * _pitMargin, Thickness, 2 * _pitMargin);
    Instantiate(_pit, {.parent = &stage}).SetLocalPose({middle, Quat(), size});
}

/// It looks them up afresh, so that others may ask in their own `OnBuilt`.
std::vector<Ref<SceneObject>> Course::Landings() const {
    std::vector<Ref<SceneObject>> landings;
    for (const auto& child : Object().Children()) {
        if (child->Find<Landing>()) landings.emplace_back(*child);
    }
    return landings;
}

// Relies on the legs from OnBuilt. A number from which no stage leads gives an empty list.
std::vector<RouteStep> Course::RouteFrom(int number) const {
    std::vector<RouteStep> steps;
    for (const Leg& leg : _legs) {
        if (leg.from == number) steps.insert(steps.end(), leg.stage->Route().begin(), leg.stage->Route().end());
    }
    return steps;
}

}  // namespace Cragspire::Levels
