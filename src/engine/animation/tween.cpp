/*
 * Runs changes over time as tasks, and builds the common ones for scene objects. A tween holds its
 * duration and a function of progress; running it calls that function once a frame or fixed step,
 * then a last time with 1. The builders capture start and end values when they are called, not
 * when the tween runs. A slot keeps both the task and its tween, so that it can cut the task short
 * and still apply the end.
 */
#include "engine/animation/tween.h"

#include "engine/scene/world.h"

namespace Engine {
namespace {

// Takes the tween by value, so the task owns its copy while it is suspended.
Task<> RunTween(Tween tween) {
    // A duration of zero or less skips the loop, and with it the division, and goes straight to
    // the end.
    for (float elapsed = 0; elapsed < tween.seconds;) {
        tween.apply(Eased(tween.ease, elapsed / tween.seconds));
        if (tween.clock == TweenClock::FixedStep) {
            co_await NextFixedStep();
        } else {
            co_await NextFrame();
        }
        elapsed += tween.clock == TweenClock::Unscaled ? Time().UnscaledDelta() : Time().Delta();
    }
    tween.apply(1);
}

Vec3 Between(Vec3 from, Vec3 to, float progress) {
    // Unclamped, because some eases pass 1 or dip below 0 on the way.
    return LerpUnclamped(from, to, progress);
}

Quat Between(Quat from, Quat to, float progress) {
    return glm::normalize(glm::slerp(from, to, progress));
}

template <class T>
Tween TweenProperty(SceneObject& object, void (SceneObject::*set)(T), T from, T to, float seconds) {
    return {seconds, [target = Ref(object), set, from, to](float progress) {
                // The end is set as given, free of rounding from the interpolation.
                if (target) (*target.*set)(progress == 1 ? to : Between(from, to, progress));
            }};
}

}  // namespace

Task<> Tween::Run() const {
    return RunTween(*this);
}

Tween TweenFloat(float from, float to, float seconds, std::function<void(float)> set) {
    return {seconds, [from, to, set = std::move(set)](float progress) { set(std::lerp(from, to, progress)); }};
}

Tween MoveTo(SceneObject& object, Vec3 position, float seconds) {
    return TweenProperty(object, &SceneObject::SetPosition, object.Position(), position, seconds);
}

Tween MoveLocalTo(SceneObject& object, Vec3 position, float seconds) {
    return TweenProperty(object, &SceneObject::SetLocalPosition, object.LocalPosition(), position, seconds);
}

Tween RotateTo(SceneObject& object, Quat rotation, float seconds) {
    return TweenProperty(object, &SceneObject::SetRotation, object.Rotation(), rotation, seconds);
}

Tween RotateLocalTo(SceneObject& object, Quat rotation, float seconds) {
    return TweenProperty(object, &SceneObject::SetLocalRotation, object.LocalRotation(), rotation, seconds);
}

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds) {
    return TweenProperty(object, &SceneObject::SetLocalScale, object.LocalScale(), scale, seconds);
}

void TweenSlot::Play(LifeToken owner, Tween tween) {
    Kill();
    _tween = std::move(tween);
    _running = StartTask(owner, _tween.Run());
}

void TweenSlot::Complete() const {
    if (!IsRunning()) return;
    // Stops the task before applying the end, so that it cannot set an earlier value afterwards. A
    // tween that has already finished is not applied again.
    Kill();
    _tween.apply(1);
}

}  // namespace Engine
