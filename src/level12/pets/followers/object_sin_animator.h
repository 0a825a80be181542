#pragma once

#include "core/game.h"

namespace Cragspire::Levels::Level_12::Pet {

/// One axis of a bob: amplitude × sin(frequency × time), its pair fixed or drawn once from ranges.
struct SinData {
    bool _useRandom = false;
    float _amplitude = 0;
    float _frequency = 0;
    Vec2 _amplitudeRange{0};
    Vec2 _frequencyRange{0};
    float _randomAmplitude = 0;
    float _randomFrequency = 0;
    bool _isInitialized = false;

    void Describe(Fields& fields);
    /// 0 when the amplitude or the frequency is 0.
    float Get(float base);
    void UpdateRandom();
};

/// A pet model's idle bob: a sine on each axis of its rotation and of its position.
class ObjectSinAnimator final : public Component {
public:
    struct AnimationData {
        SinData _xData;
        SinData _yData;
        SinData _zData;

        void Describe(Fields& fields);
        Vec3 Get() { return {_xData.Get(0), _yData.Get(0), _zData.Get(0)}; }
    };

    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;

private:
    AnimationData _rotateData;
    AnimationData _positionData;
    Vec3 _initialPosition{0};
    Vec3 _initialRotation{0};  ///< Degrees.
};

}  // namespace Cragspire::Levels::Level_12::Pet
