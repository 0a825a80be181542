#pragma once

#include "core/contracts/interface_controller.h"
#include "core/game.h"

namespace Engine {
class Slider;
}

namespace Cragspire::Levels::Prison {

/// The boss's hit points and their bar. It lies on the object of the boss's solid colliders, on the layer "Bot".
class BossHealth final : public Component, public IInterfaceController {
public:
    Event<> OnDamaged;   ///< For its look: a hit that it survived.
    Event<> OnBossDead;  ///< Once.

    void Describe(Fields& fields) override;
    void OnCreate() override { _currentHealth = _health; }

    /// Starts a fight, at full health.
    void Activate();
    /// Ends the fight. The boss keeps its health until the next.
    void Deactivate();
    void Damage(int damage);
    int CurrentHealth() const { return _currentHealth; }

    void HideAll() override { _bossUiTransform->SetActive(false); }
    void Show() override { _bossUiTransform->SetActive(_isActive); }

private:
    void SetHealth(int health);

    int _health = 7;
    Ref<SceneObject> _bossUiTransform;
    Ref<Slider> _hpSlider;
    SoundClip _bossDeathSound;

    int _currentHealth = 0;
    bool _isActive = false;
};

}  // namespace Cragspire::Levels::Prison
