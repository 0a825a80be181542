#pragma once

#include "economy/power_ups/bonus.h"

namespace Cragspire::Bonus {

/// Higher, floatier jumps, until it is switched off.
class SuperJumpBonus final : public Bonus, public ISuperJump {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// Its button also points the new player at it, until it is first used or bought.
    void SetView(UI::IBonusView& view) override;
    void Activate() override { ToggleIfOwned(); }
    void Disable() override;
    bool IsSuperJumpActive() const override { return IsActive(); }

private:
    void OnBuyItem() override;
    void ApplyEffects() override;
    void RemoveEffects() override;

    float _bonusJumpHeight = 0;          ///< The jump's starting speed, m/s.
    float _bonusFallGravity = 0;         ///< For rising and falling, m/s².
    float _activeTimeInSeconds = 30;     ///< Recorded at switch-on.
    float _cooldownTimeInSeconds = 120;  ///< Recorded at switch-off.
    Ref<SceneObject> _coilTransform;
    float _previousJumpHeight = 0;
    float _previousFallGravity = 0;
    float _previousUpGravity = 0;
};

/// Faster running and a higher jump. It is never sold: pickups and zones give it.
class SpeedBonus final : public Bonus {
public:
    void Describe(Fields& fields) override;

    void Activate() override { SwitchOn(); }
    void OnPlayerDead() override { Deactivate(); }

private:
    void ApplyEffects() override;
    void RemoveEffects() override;

    float _jumpBonus = 0;  ///< The jump's starting speed, m/s.
    Ref<SceneObject> _bonusParticles;
    float _previousJumpHeight = 0;
};

/// A flying carpet.
class CarpetBonus final : public Bonus {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void LateUpdate() override;

    void Activate() override { ToggleIfOwned(); }
    void OnPlayerDead() override { Deactivate(); }

private:
    void ApplyEffects() override;
    void RemoveEffects() override;
    void SetFlying(bool isFlying);
    void SetBob(float offset) const;

    Ref<SceneObject> _carpetTransform;
    Ref<SceneObject> _playerVisual;
    float _movementRange = 1;   ///< Metres that carpet and rider bob.
    float _animationSpeed = 1;  ///< Radians a second.
    float _currentTime = 0;
    float _carpetHeight = 0;
    float _playerHeight = 0;
};

/// A pickup that gives the speed power-up, and takes the super jump away.
class SpeedTrigger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SceneObject> _baseObject;
};

}  // namespace Cragspire::Bonus
