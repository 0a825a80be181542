#pragma once

#include "engine/animation/tween.h"

namespace Engine {

/// Whether a swing strays to either side of straight back, or always to the same side, which circles.
enum class ShakeRandomness { Full, Harmonic };

struct Shake {
    float seconds = 0.5F;
    Vec3 strength{1};       ///< The widest swing on each axis, in the unit of what is shaken.
    int vibrations = 10;    ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may stray from straight back.
    ShakeRandomness randomnessMode = ShakeRandomness::Full;
    bool snapping = false;  ///< Rounds the offset to whole units.
    bool fadeOut = true;
};

/// Gives `set` offsets that swing about zero and end on it.
Tween ShakeOffset(const Shake& shake, std::function<void(Vec3 offset)> set);

// These shake about the object's local pose as it is now, and end there: complete a running shake before another.

Tween ShakePosition(SceneObject& object, const Shake& shake);
Tween ShakeRotation(SceneObject& object, const Shake& shake);
Tween ShakeScale(SceneObject& object, const Shake& shake);

}  // namespace Engine
