/*
 * Plays out the boss's defeat: both components wait for OnBossDead, one to destroy its own object
 * after a shake, the other to slide its object open.
 */
#include "special_levels/prison/boss/boss_reactions.h"

#include "engine/animation/shake.h"
#include "engine/content/fields.h"
#include "engine/navigation/path_follower.h"

namespace Cragspire::Levels::Prison {

void BossDeathView::Describe(Fields& fields) {
    fields.Required("_bossHealth", _bossHealth);
    fields.Required("_follower", _follower);
    fields.Required("_bossDeathParticles", _bossDeathParticles);
    fields("_particlesSpawnOffset", _particlesSpawnOffset);
}

void BossDeathView::OnCreate() {
    _bossHealth->OnBossDead.Subscribe(this, [this] { Start(Burst()); });
}

Task<> BossDeathView::Burst() {
    _follower->SetEnabled(false);
    // Both shakes run together, so the burst comes after one second and not two.
    co_await WhenAll(ShakeScale(Object(), {.seconds = 1, .strength = Vec3(0.5F), .vibrations = 20}),
                     ShakeRotation(Object(), {.seconds = 1, .strength = Vec3(5), .vibrations = 20}));
    // Placed by position before the object is destroyed, and not made its child.
    Instantiate(_bossDeathParticles, {.position = Object().Position() + _particlesSpawnOffset});
    Object().Destroy();
}

void OpenOnBossDeath::Describe(Fields& fields) {
    fields.Required("_bossHealth", _bossHealth);
    fields.Required("_openPosition", _openPosition);
}

void OpenOnBossDeath::OnCreate() {
    constexpr float OpeningTime = 2;  // Seconds.
    _bossHealth->OnBossDead.Subscribe(this, [this] {
        // Set as the slide begins, so IsOpened() is already true during the two seconds that the
        // door is still moving.
        _isOpened = true;
        Start(MoveLocalTo(Object(), Object().LocalPosition() + _openPosition, OpeningTime).Run());
    });
}

}  // namespace Cragspire::Levels::Prison
