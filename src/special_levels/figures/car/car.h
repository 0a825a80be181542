#pragma once

#include "character/platforms/platform.h"
#include "core/contracts/game_state.h"
#include "core/contracts/level_order.h"

namespace Engine {
class AudioSource;
class SplineAnimator;
}  // namespace Engine

namespace Cragspire {
class Divudud;
}

namespace Cragspire::Levels::Car {

class CarCollision;

/// Drives the car round its track for ever: at the rate of the physics while it carries the player, so that the carry
/// sees one move a step, and by the frame otherwise.
class CarMover final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    /// Advances it by `step` seconds of its lap.
    void Move(float step);

private:
    Task<> Drive();

    Ref<SplineAnimator> _animate;
    Ref<CarCollision> _carCollision;
};

/// The car's body, on which the player rides: the player inside its volume moves and turns with it, upright.
class CarCollision final : public MOSSGATE::StrideKit::Platform {
public:
    static constexpr Vec3 _rotationMask{0, 1, 0};

    void Describe(Fields& fields) override;
    void Construct(IGameState& gameState);
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The character's own riding would carry it a second time.
    void Attach(SceneObject& /*rider*/) override {}
    void PlatformUpdate() override;

    bool HasPlayer() const { return _hasPlayer; }

private:
    void Carry();

    Ref<SceneObject> _player;
    Ref<IGameState> _gameState;
    Vec3 _lastPosition{0};
    Quat _lastRotation;
    bool _hasPlayer = false;
};

/// Each restart finds the car further along its track.
class CarDeadZoneHandler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameState& gameState);
    void OnEnable() override;

private:
    float _step = 0;  ///< Seconds of the lap; under the lap's duration.
    Ref<CarMover> _carMover;
    Ref<IGameState> _gameState;
};

/// Honks at a player who stays in its volume.
class CarSignal final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerStay(Collider& other) override;

private:
    Ref<AudioSource> _audioSource;
    SoundClip _audioClip;
    float _delay = 2;  ///< Seconds between honks.
    float _time = 0;
};

/// The car's looks: the figure that rides it until it is taken, spinning wheels and a pulsing body.
class CarView final : public Component, public ILevelOrder {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Update() override;

    int Order() const override { return 0; }
    Task<> Init() override;

private:
    void ReleaseFigure();
    void Pulse();
    void SpinWheels() const;

    Ref<Divudud> _zudida;
    Ref<SceneObject> _zudidaPoint;
    std::vector<Ref<SceneObject>> _scalingTransforms;
    Vec2 _scaleRange{1, 1};    ///< The least and the most z scale.
    float _scaleDuration = 1;  ///< Seconds.
    Curve _scaleCurve;
    std::vector<Ref<SceneObject>> _wheels;
    float _wheelSpeed = 360;  ///< Degrees a second.
    float _scaleAnimationTime = 0;
};

}  // namespace Cragspire::Levels::Car
