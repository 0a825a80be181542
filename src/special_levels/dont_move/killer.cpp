/*
 * Fires pooled bullets that home in on a moving target and kill it on arrival. Kill takes a bullet
 * from the pool and starts a flight, which ends in Hit for the target and Land for the bullet. The
 * list of bullets in flight and the lifetime of their tasks belong together: Disarm ends the tasks
 * and then returns the listed bullets.
 */
#include "special_levels/dont_move/killer.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/injection/container.h"
#include "engine/render/effects/particle_system.h"
#include "levels/player/dead_zone.h"

namespace Cragspire::Levels::DontMove {
namespace {

constexpr float EffectSeconds = 3;  ///< How long the poof and its sound are left to play.

Task<> RemoveAfter(Ref<SceneObject> effect) {
    co_await Delay(EffectSeconds);
    if (effect) effect->Destroy();
}

}  // namespace

void Killer::Describe(Fields& fields) {
    fields.Required("_bullet", _bullet);
    fields.Required("_startPos", _startPos);
    fields("_poofParticles", _poofParticles);
    fields("_bulletFlyDuration", _bulletFlyDuration);
    fields.Check("_bulletFlyDuration", _bulletFlyDuration > 0, "must be above 0");
    fields("_killSound", _killSound);
    fields.Inject(_objectResolver);
}

SceneObject& Killer::CreateBullet() {
    return _objectResolver->Instantiate(_bullet, {.parent = &Object()});
}

void Killer::OnDisable() {
    // The bullets go with the gun.
    if (IsDying()) return _flights.Reset();
    Disarm();
}

void Killer::Kill(SceneObject& target) {
    SceneObject& bullet = _bulletsPool.Get();
    bullet.SetPosition(_startPos->Position());
    _inFlight.emplace_back(bullet);
    Start(Fly(bullet, target), _flights);
}

Task<> Killer::Fly(Ref<SceneObject> bullet, Ref<SceneObject> target) {
    co_await TweenFloat(0, 1, _bulletFlyDuration, [this, bullet, target](float progress) {
        // When the target is gone the bullet stays where it is until the tween ends.
        if (!bullet || !target) return;
        const Vec3 goal = target->Position();
        // The goal is read anew at each step, so the bullet meets a runner. Halfway through, a
        // target 10 m away puts it at 5 m; if the target has got to 12 m, at 6 m.
        bullet->SetPosition(glm::mix(_startPos->Position(), goal, std::clamp(progress, 0.0F, 1.0F)));
        // At the goal itself there is no direction left to look in.
        if (Distance(bullet->Position(), goal) > 1e-3F) bullet->LookAt(goal);
    });
    // A target that died meanwhile is not killed twice.
    if (target && target->IsActiveInHierarchy()) Hit(*target);
    // Done even without a hit, or the bullet would stay visible and never return to the pool.
    if (bullet) Land(*bullet);
}

void Killer::Hit(SceneObject& target) {
    // A character with this handler dies through it; other targets are destroyed, with the poof
    // and the sound.
    if (auto* deadZone = target.FindInChildren<DeadZoneTriggerHandler>()) return deadZone->Kill();
    const Vec3 at = target.Position();
    target.Destroy();
    if (_poofParticles) {
        SceneObject& poof = Instantiate(_poofParticles, {.position = at, .rotation = Quat()});
        poof.GetInChildren<ParticleSystem>().Play();
        // Started outside _flights, so Disarm does not cancel the clean-up of the effect.
        Start(RemoveAfter(poof));
    }
    if (_killSound) Start(RemoveAfter(Instantiate(_killSound, {.position = at, .active = true})));
}

void Killer::Land(SceneObject& bullet) {
    // Taken off the list as it lands, so that a later Disarm does not release it a second time.
    std::erase(_inFlight, Ref(bullet));
    _bulletsPool.Release(bullet);
}

void Killer::Disarm() {
    // The tasks end first; a flight still running could hit its target or land a bullet already
    // released.
    _flights.Reset();
    for (const Ref<SceneObject>& bullet : std::exchange(_inFlight, {})) {
        if (bullet) _bulletsPool.Release(*bullet);
    }
}

}  // namespace Cragspire::Levels::DontMove
