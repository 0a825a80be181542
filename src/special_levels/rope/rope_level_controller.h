#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Cragspire::Levels::Rope {

/// Turns the rope, and for the length of a bonus turns it faster or slower.
class RopeLevelController final : public Component {
public:
    Event<> OnBonusActivate;
    Event<> OnBonusAvailable;

    void Describe(Fields& fields) override;
    void Update() override;

    /// Seconds left of the bonus.
    float Timer() const { return _timer; }
    /// Degrees a second, about the rope's own forward axis.
    float Speed() const { return _rotateSpeed * _currentMultiplier; }
    const SceneObject& RopeObject() const { return *_objectToRotate; }

    /// Either replaces a running bonus.
    void Boost() { StartBonus(_rotateMaxSpeedMultiplier); }
    void Slow() { StartBonus(_rotateMinSpeedMultiplier); }
    /// Ends the bonus without telling anybody.
    void Stop();

private:
    void StartBonus(float multiplier);
    Task<> CountDown();

    float _rotateSpeed = 3;  ///< Degrees a second.
    float _rotateMaxSpeedMultiplier = 1.5F;
    float _rotateMinSpeedMultiplier = 0.5F;
    float _bonusTimeInSeconds = 60;
    Ref<SceneObject> _objectToRotate;

    float _currentMultiplier = 1;
    float _timer = 0;
    TaskHandle _bonus;
};

/// Shows the whole seconds left of the rope's bonus.
class RopeBonusTimeView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    Ref<Text> _text;
    Ref<RopeLevelController> _levelController;
};

/// A sensor that sounds when the rope comes into it.
class OnRopeEnterSoundPlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { _piecesInside = 0; }

private:
    SoundClip _soundToPlay;
    int _piecesInside = 0;  ///< The rope has many colliders, and should sound once.
};

}  // namespace Cragspire::Levels::Rope
