/*
 * Places a curve in its object's space and carries other objects along it. The spline hands its
 * points to a path on first use and moves the path's answers into world space. The animator keeps
 * the elapsed time, and its start, updates and outside callers all place the object through
 * `SetElapsedTime`.
 */
#include "engine/animation/spline.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Engine {

void Spline::Describe(Fields& fields) {
    fields.Required("points", _points);
    fields.Check("points", _points.size() >= 2, "needs at least two points");
    fields("closed", _closed);
}

SplinePoint Spline::Evaluate(float t) const {
    if (!_path) _path.emplace(_points, _closed);
    const SplinePoint local = _path->Evaluate(t);
    const Pose& pose = Object().WorldPose();
    // The tangent is scaled before it is turned, so that it follows a stretched curve. Reading
    // both directions back from one rotation keeps them unit length and square to each other.
    const Quat heading = pose.rotation * LookRotation(pose.scale * local.tangent, local.up);
    return {pose.TransformPoint(local.position), heading * Axis::Forward, heading * Axis::Up};
}

void SplineAnimator::Describe(Fields& fields) {
    fields.Required("spline", _spline);
    fields("duration", _duration);
    fields.Check("duration", _duration > 0, "must be above 0");
    fields("elapsedTime", _elapsedTime);
    fields("playing", _isPlaying);
    fields("loop", _loops);
    fields("align", _aligns);
    fields.Operation("Play", this, &SplineAnimator::Play);
    fields.Operation("Pause", this, &SplineAnimator::Pause);
}

void SplineAnimator::Update() {
    if (!_isPlaying) return;
    SetElapsedTime(_elapsedTime + Time().Delta());
    // Without looping the time is clamped to the duration: from 0.9 of 1 second, a step of 0.2
    // lands on exactly 1 and playing stops.
    _isPlaying = _loops || _elapsedTime < _duration;
}

void SplineAnimator::SetElapsedTime(float seconds) {
    _elapsedTime = _loops ? Repeat(seconds, _duration) : std::clamp(seconds, 0.0F, _duration);
    const SplinePoint point = _spline->Evaluate(_elapsedTime / _duration);
    Object().SetPositionAndRotation(point.position,
                                    _aligns ? LookRotation(point.tangent, point.up) : Object().Rotation());
}

}  // namespace Engine
