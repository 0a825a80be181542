/*
 * Moves an object's local position and rotation along sine waves around the pose it had at start.
 * OnStart records that rest pose, and each Update adds fresh offsets to it, so errors do not build
 * up from frame to frame.
 */
#include "level12/pets/followers/object_sin_animator.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::Level_12::Pet {

void SinData::Describe(Fields& fields) {
    fields("_useRandom", _useRandom);
    fields("_amplitude", _amplitude);
    fields("_frequency", _frequency);
    fields("_amplitudeRange", _amplitudeRange);
    fields("_frequencyRange", _frequencyRange);
}

void SinData::UpdateRandom() {
    _randomAmplitude = Rng().Range(_amplitudeRange);
    _randomFrequency = Rng().Range(_frequencyRange);
}

// A random pair is drawn at the first call and then kept, since a new pair each frame would make
// the motion jump. With amplitude 2 and frequency 3, the first peak comes when the time is about
// 0.52 and returns base + 2.
float SinData::Get(float base) {
    if (_useRandom && !_isInitialized) {
        UpdateRandom();
        _isInitialized = true;
    }
    const float amplitude = _useRandom ? _randomAmplitude : _amplitude;
    const float frequency = _useRandom ? _randomFrequency : _frequency;
    if (amplitude == 0 || frequency == 0) return 0;
    return amplitude * static_cast<float>(std::sin(frequency * Time().Now())) + base;
}

void ObjectSinAnimator::AnimationData::Describe(Fields& fields) {
    fields("_xData", _xData);
    fields("_yData", _yData);
    fields("_zData", _zData);
}

void ObjectSinAnimator::Describe(Fields& fields) {
    fields("_rotateData", _rotateData);
    fields("_positionData", _positionData);
}

void ObjectSinAnimator::OnStart() {
    _initialPosition = Object().LocalPosition();
    _initialRotation = EulerAngles(Object().LocalRotation());
}

void ObjectSinAnimator::Update() {
    // The pose is set as a whole, so the current scale is passed back unchanged.
    Object().SetLocalPose(
        {_initialPosition + _positionData.Get(), Euler(_initialRotation + _rotateData.Get()), Object().LocalScale()});
}

}  // namespace Cragspire::Levels::Level_12::Pet
