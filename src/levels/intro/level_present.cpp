/*
 * Presents a level on a fresh start by moving an animation camera, and then gives the view to the
 * base camera. `Init` waits for the load, places the camera, lets the transition finish and
 * follows either a spline or two curves through the view points. Without a fresh start it goes
 * straight to `HandOver`.
 */
#include "levels/intro/level_present.h"

#include "character/cameras/camera_3d.h"
#include "core/transitions/asset_scene_loader.h"
#include "core/transitions/transition_manager.h"
#include "engine/animation/spline.h"
#include "engine/content/fields.h"
#include "engine/render/cameras/virtual_camera.h"

namespace Cragspire {
namespace {

/// De Casteljau's construction, which uses `poses` up.
Pose BezierPose(std::span<Pose> poses, float t) {
    // Each round blends neighbours and leaves one pose fewer. Positions 0, 10 and 40 at t = 0.5
    // become 5 and 25, and then 15. `poses` must not be empty, or the count would wrap round.
    for (size_t count = poses.size() - 1; count > 0; --count) {
        for (size_t i = 0; i < count; ++i) {
            poses[i] = {glm::mix(poses[i].position, poses[i + 1].position, t),
                        Nlerp(poses[i].rotation, poses[i + 1].rotation, t)};
        }
    }
    return poses.front();
}

}  // namespace

void LevelPresent::Describe(Fields& fields) {
    fields("_order", _order);
    fields.Required("_animationCamera", _animationCamera);
    fields("_baseCamera", _baseCamera);
    fields("_moveSpeed", _moveSpeed);
    fields.Check("_moveSpeed", _moveSpeed > 0, "must be positive");
    fields("_slowSpeed", _slowSpeed);
    fields.Check("_slowSpeed", _slowSpeed > 0, "must be positive");
    fields("_slowTime", _slowTime);
    fields("_useSplines", _useSplines);
    fields("_splineContainer", _splineContainer);
    fields.Check("_useSplines", !_useSplines || _splineContainer, "needs _splineContainer");
    fields("_viewPoints", _viewPoints);
    fields.Check("_viewPoints", _useSplines || _viewPoints.size() >= 2, "needs two points at least");
}

Task<> LevelPresent::Init() {
    if (!Object().IsActiveSelf() || !_progress) co_return;
    // It may be null, which counts as no transition, so the wait below ends at once.
    const auto transitions = SceneLoader::TransitionManager::Instance();
    // Only a load by reference ever reports ready.
    co_await WaitUntil(
        [&] { return SceneLoader::AssetSceneLoader::IsReady() || !transitions || !transitions->IsActive(); });
    if (!_progress->IsFreshStart()) co_return HandOver();
    if (!_baseCamera) co_return;

    // The base camera stays off for the whole flight, until `HandOver` switches it on again.
    _baseCamera->Object().SetActive(false);
    Place(FirstPose());
    if (transitions) co_await transitions->Finish();

    if (_useSplines) {
        co_await FollowSpline();
    } else {
        // The first leg runs slowly from the first point to the second, and the next starts at
        // that second point, so the two join. `Describe` makes sure that there are two points.
        // With exactly two, the second leg has a single pose and the camera stands still for its
        // length.
        co_await FollowCurve({_viewPoints.begin(), _viewPoints.begin() + 2}, _slowSpeed, true);
        co_await FollowCurve({_viewPoints.begin() + 1, _viewPoints.end()}, _moveSpeed, false);
    }
    HandOver();
    Camera3D::SetCameraEnabled(true);
}

Task<> LevelPresent::FollowCurve(std::vector<Ref<SceneObject>> controls, float speed, bool followsMovingPoints) {
    const auto read = [&controls](std::vector<Pose>& poses) {
        std::ranges::transform(controls, poses.begin(),
                               [](const Ref<SceneObject>& point) { return point->WorldPose(); });
    };
    std::vector<Pose> setOut(controls.size());
    read(setOut);
    std::vector<Pose> poses = setOut;  // The construction works in place.
    // `speed` is a share of the curve per second, whatever its length: 0.25 takes four seconds. It
    // must be positive for the loop to end.
    for (float t = 0; t <= 1; t += Time().Delta() * speed) {
        if (followsMovingPoints) {
            read(poses);
        } else {
            // `BezierPose` has overwritten the poses of the last frame, so they are restored from
            // the start. Points that have moved since then make no difference here.
            std::ranges::copy(setOut, poses.begin());
        }
        Place(BezierPose(poses, t));
        co_await NextFrame();
    }
}

Task<> LevelPresent::FollowSpline() {
    constexpr float SecondsToSpeedUp = 1;
    for (float t = 0, elapsed = 0; t <= 1; elapsed += Time().Delta()) {
        Place(SplinePose(t));
        // The slow speed holds for `_slowTime` and then rises over one second. With speeds of 0.1
        // and 0.5 and a slow time of 2, it is 0.3 after 2.5 seconds.
        t += Time().Delta() * glm::mix(_slowSpeed, _moveSpeed, Clamp01((elapsed - _slowTime) / SecondsToSpeedUp));
        co_await NextFrame();
    }
}

Pose LevelPresent::SplinePose(float t) const {
    const SplinePoint point = _splineContainer->Evaluate(t);
    // The camera faces the first view point if there is one, and otherwise looks along the spline.
    return {point.position,
            LookRotation(_viewPoints.empty() ? point.tangent : _viewPoints.front()->Position() - point.position)};
}

void LevelPresent::Place(const Pose& pose) const {
    _animationCamera->Object().SetPositionAndRotation(pose.position, pose.rotation);
}

void LevelPresent::HandOver() const {
    _animationCamera->Object().SetActive(false);
    if (_baseCamera) _baseCamera->Object().SetActive(true);
}

}  // namespace Cragspire
