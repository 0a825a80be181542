#pragma once

#include "core/game.h"
#include "engine/animation/shake.h"

namespace Cragspire::Levels::Level_12::Animation {

/// A position shake of one thing, which can be restarted and stopped, and which may put it back where it began.
class ShakeAnimation {
public:
    void Describe(Fields& fields);

    void Init(Component& owner);
    void Play();
    void Stop();

private:
    Ref<SceneObject> _target;
    float _duration = 1;  ///< Seconds.
    Vec3 _strength{0};
    int _oscillations = 10;
    float _randomness = 90;  ///< Degrees.
    bool _snapping = false;
    bool _fadeOut = true;
    ShakeRandomness _randomnessMode = ShakeRandomness::Full;
    bool _isRememberStartPosition = false;

    Component* _owner = nullptr;
    TaskHandle _tweener;
    Vec3 _defaultPosition{0};
};

}  // namespace Cragspire::Levels::Level_12::Animation
