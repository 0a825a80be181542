/*
 * Flies the level's camera along its spline on a fresh start, and then switches its own object
 * off. `Init` chooses between the flight and an immediate hand-over. `FlyOver` waits for the scene
 * transition, plays the splines side by side and hands over. `_flight` holds the running
 * animation, so that `Stop` can cancel it.
 */
#include "levels/intro/camera_animator.h"

#include "core/transitions/transition_manager.h"
#include "engine/animation/spline.h"
#include "engine/content/fields.h"
#include "levels/intro/lines_animation.h"

namespace Cragspire::Levels::CameraAnimation {

void CameraAnimator::Describe(Fields& fields) {
    fields.Required("_splineCamera", _splineCamera);
    fields("_curveCamera", _curveCamera);
    fields("_animateLookAt", _animateLookAt);
    fields("_splineLookAt", _splineLookAt);
    fields.Check("_animateLookAt", !_animateLookAt || _splineLookAt, "needs _splineLookAt");
    fields("_curveLookAt", _curveLookAt);
    fields("_linesAnimation", _linesAnimation);
    fields("Order", _order);
}

Task<> CameraAnimator::Init() {
    if (!IsActiveAndEnabled() || !_progress) co_return;
    if (!_progress->IsFreshStart()) co_return HandOver();
    // A task of its own, so that switching the intro off ends the flight and not the level's start.
    co_await Start(FlyOver(), WhileEnabled());
}

Task<> CameraAnimator::FlyOver() {
    // Both splines go to their starts before the wait, so the view is already right when the
    // transition ends.
    _splineCamera->SetElapsedTime(0);
    if (_animateLookAt) _splineLookAt->SetElapsedTime(0);
    if (const auto transitions = SceneLoader::TransitionManager::Instance()) co_await transitions->Finish();
    co_await PlayAnimations();
    HandOver();
}

TaskHandle CameraAnimator::PlayAnimations() {
    // Without this, a second call would leave two tasks setting the time of the same splines.
    Stop();
    _flight = Start(AnimateAll(), WhileEnabled());
    return _flight;
}

Task<> CameraAnimator::AnimateAll() {
    std::vector<Task<>> splines;
    splines.push_back(Animate(_splineCamera, _curveCamera));
    if (_animateLookAt) splines.push_back(Animate(_splineLookAt, _curveLookAt));
    // The splines may differ in length, and the flight lasts as long as the longer one.
    co_await WhenAll(std::move(splines));
}

Task<> CameraAnimator::Animate(Ref<SplineAnimator> spline, Curve curve) {
    spline->SetElapsedTime(0);
    co_await NextFrame();
    const float duration = spline->Duration();
    for (float t = 0; t < duration; t += Time().Delta()) {
        // With a duration of 4 and a curve that gives 0.1 at a quarter of the time, the spline
        // stands at 0.4 after one second. The clamp keeps a curve that overshoots on the spline.
        spline->SetElapsedTime(Clamp01(curve.Evaluate(t / duration)) * duration);
        co_await EndOfUpdate();
    }
    // The last frame rarely falls on the end, so it is set here. A duration of 0 comes straight to
    // this line.
    spline->SetElapsedTime(duration);
}

void CameraAnimator::HandOver() {
    if (_linesAnimation) _linesAnimation->Hide();
    // This comes last because it also ends the tasks that run only while the component is enabled,
    // `FlyOver` among them.
    Object().SetActive(false);
}

}  // namespace Cragspire::Levels::CameraAnimation
