/*
 * Counts down the boss's hit points and tells listeners of each hit that lands. Activate(),
 * Damage() and the bar meet in SetHealth(), so number and bar change together. A hit raises either
 * OnDamaged or OnBossDead, not both.
 */
#include "special_levels/prison/boss/boss_health.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/ui/slider.h"

namespace Cragspire::Levels::Prison {

void BossHealth::Describe(Fields& fields) {
    fields("_health", _health);
    fields.Check("_health", _health > 0, "must be positive");
    fields.Required("_bossUiTransform", _bossUiTransform);
    fields.Required("_hpSlider", _hpSlider);
    fields("_bossDeathSound", _bossDeathSound);
    fields("OnDamaged", OnDamaged);
    fields("OnBossDead", OnBossDead);
}

void BossHealth::Activate() {
    SetHealth(_health);
    // Must come before Show(), which reads it.
    _isActive = true;
    Show();
}

void BossHealth::Deactivate() {
    _isActive = false;
    HideAll();
}

void BossHealth::Damage(int damage) {
    if (_currentHealth <= 0) return;  // A missile that was still in flight.
    SetHealth(_currentHealth - damage);
    if (_currentHealth > 0) return OnDamaged.Raise();
    OnBossDead.Raise();
    Settings::SoundHolder::PlayOneShot(_bossDeathSound);
}

void BossHealth::SetHealth(int health) {
    _currentHealth = health;
    // The casts keep the fraction: 6 of 7 fills about 0.86 of the bar, where integer division
    // would give 0.
    _hpSlider->SetValue(static_cast<float>(health) / static_cast<float>(_health));
}

}  // namespace Cragspire::Levels::Prison
