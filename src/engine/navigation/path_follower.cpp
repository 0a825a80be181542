/*
 * Requests a path whenever the destination differs from the goal of the present path, and moves
 * the object along its points. The old path is followed until the answer to a new request replaces
 * it.
 */
#include "engine/navigation/path_follower.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Engine {

void PathFollower::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("turnSpeed", _turnSpeed);
    fields("repathInterval", _repathInterval);
    fields("arrivalDistance", _arrivalDistance);
}

void PathFollower::SetDestination(Vec3 destination) {
    _destination = destination;
}

bool PathFollower::ReachedEndOfPath() const {
    // A path without points, as after an error, counts as ended at once.
    return _destination && _pathGoal == _destination && _next == _points.size();
}

bool PathFollower::ReachedDestination() const {
    return _destination && Distance(Object().Position(), *_destination) <= _arrivalDistance;
}

void PathFollower::OnCreate() {
    _requester = &Object().Add<PathRequester>();
}

void PathFollower::OnDisable() {
    if (_requester) _requester->Cancel();
    _points.clear();
    _next = 0;
    // Makes `Update` ask for a new path once the component is enabled again.
    _pathGoal.reset();
    _velocity = Vec3(0);
}

void PathFollower::Update() {
    const float deltaTime = Time().Delta();
    _untilRepath -= deltaTime;
    // Also true while a request waits, which is then replaced by one from the present position.
    if (_destination != _pathGoal && _untilRepath <= 0) RequestPath();
    if (deltaTime > 0) Advance(deltaTime);
}

void PathFollower::RequestPath() {
    _untilRepath = _repathInterval;
    // Kept apart, because the destination may change before the answer comes.
    _requestedGoal = *_destination;
    _requester->StartPath(Object().Position(), _requestedGoal, [this](const Path& path) { Follow(path); });
}

void PathFollower::Follow(const Path& path) {
    _pathGoal = _requestedGoal;
    _points = path.points;
    // The first point is where the object stood when it asked; going back there would be a hitch.
    _next = _points.size() > 1 ? 1 : 0;
}

void PathFollower::Advance(float deltaTime) {
    const Vec3 start = Object().Position();
    Vec3 position = start;
    // At speed 3 and 0.5 s there are 1.5 m to go: a point 1 m away is passed, and 0.5 m go towards
    // the next.
    for (float left = _speed * deltaTime; _next < _points.size(); ++_next) {
        const float distance = Distance(position, _points[_next]);
        position = MoveTowards(position, _points[_next], left);
        if (distance > left) break;
        left -= distance;
    }
    _velocity = (position - start) / deltaTime;
    if (position == start) return;
    Object().SetPosition(position);
    // Purely vertical movement has no heading to turn to.
    if (!IsZero(Horizontal(_velocity))) {
        Object().SetRotation(
            RotateTowards(Object().Rotation(), LookRotation(Horizontal(_velocity)), _turnSpeed * deltaTime));
    }
}

}  // namespace Engine
