#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/scene/scene_object.h"

namespace Engine {

enum class TweenClock { Scaled, Unscaled, FixedStep };

/// A change over time. Await it in a task, or play it in a `TweenSlot`. A task's own flow does the rest: awaiting
/// tweens in turn is a sequence, `WhenAll` joins them, a loop repeats them and `Finally` runs however they end.
struct [[nodiscard]] Tween {
    float seconds = 0;
    std::function<void(float progress)> apply;  ///< The last call has exactly 1.
    Ease ease = DefaultEase;
    TweenClock clock = TweenClock::Scaled;

    Tween With(Ease other) const { return {seconds, apply, other, clock}; }
    Tween On(TweenClock other) const { return {seconds, apply, ease, other}; }

    Task<> Run() const;
    Task<> operator co_await() const { return Run(); }
};

Tween TweenFloat(float from, float to, float seconds, std::function<void(float)> set);

// These start from where the object is when the tween is made, and do nothing once the object is destroyed.

Tween MoveTo(SceneObject& object, Vec3 position, float seconds);
Tween MoveLocalTo(SceneObject& object, Vec3 position, float seconds);
/// Both turn the shortest way.
Tween RotateTo(SceneObject& object, Quat rotation, float seconds);
Tween RotateLocalTo(SceneObject& object, Quat rotation, float seconds);
Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds);

/// Plays one tween at a time, for code that is no task or that must be able to skip to the end.
class TweenSlot {
public:
    /// Kills the running tween. The new one ends with `owner`.
    void Play(LifeToken owner, Tween tween);
    bool IsRunning() const { return _running.IsRunning(); }
    /// Stops the tween where it is.
    void Kill() const { _running.Cancel(); }
    /// Stops the tween at its end.
    void Complete() const;

private:
    Tween _tween;
    TaskHandle _running;
};

}  // namespace Engine
