/*
 * Shakes a scene object's position through a task that runs on an owning component. Init comes
 * first, since it supplies the owner and, if asked, records the local position to return to. Play
 * goes through Stop, so a restart begins from that recorded position and not from wherever the
 * last shake left the object.
 */
#include "level12/animation/shake_animation.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::Level_12::Animation {

void ShakeAnimation::Describe(Fields& fields) {
    fields.Required("_target", _target);
    fields("_duration", _duration);
    fields("_strength", _strength);
    fields("_oscillations", _oscillations);
    fields("_randomness", _randomness);
    fields("_snapping", _snapping);
    fields("_fadeOut", _fadeOut);
    fields("_randomnessMode", _randomnessMode);
    fields("_isRememberStartPosition", _isRememberStartPosition);
}

void ShakeAnimation::Init(Component& owner) {
    _owner = &owner;
    if (_isRememberStartPosition) _defaultPosition = _target->LocalPosition();
}

void ShakeAnimation::Play() {
    Stop();
    if (!_owner) return;
    const Shake shake{.seconds = _duration,
                      .strength = _strength,
                      .vibrations = _oscillations,
                      .randomness = _randomness,
                      .randomnessMode = _randomnessMode,
                      .snapping = _snapping,
                      .fadeOut = _fadeOut};
    // The lambda captures nothing and takes its data as parameters: a coroutine's frame keeps its
    // parameters, while captures would die with the temporary lambda once this statement ends.
    _tweener = _owner->Start([](SceneObject& target, Shake settings) -> Task<> {
        co_await ShakePosition(target, settings);
    }(*_target, shake));
}

void ShakeAnimation::Stop() {
    _tweener.Cancel();
    if (_isRememberStartPosition && _target) _target->SetLocalPosition(_defaultPosition);
}

}  // namespace Cragspire::Levels::Level_12::Animation
