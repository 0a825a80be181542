/*
 * Shows a burst for each payout message and returns it to a pool when its particle has run out.
 * OnCreate sets up the pool, and OnRewardGiven takes an entry, places it, plays it and schedules
 * its return. The entries are owned by a vector while the pool deals in references to them. The
 * camera shake is off in a resting entry and is switched on for the player's payout alone.
 */
#include "level12/reward/reward_given_handler.h"

#include "core/extensions/pool_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/rect.h"
#include "level12/animation/camera_shake_effect.h"

namespace Cragspire::Levels::Level_12 {

RewardGivenHandler::PoolData::PoolData(ParticleSystem& particle) : Particle(particle) {
    // The shake effect is optional on the template. Its flag is cleared here, so that a burst
    // first used for a bot doesn't shake the camera.
    if (auto* effect = particle.Object().Find<Animation::CameraShakeEffect>()) {
        Effect = *effect;
        effect->CameraShake = false;
    }
}

void RewardGivenHandler::Describe(Fields& fields) {
    fields.Required("_particleTemplate", _particleTemplate);
    fields.Required("_poolParent", _poolParent);
    fields.Required("_startPoint", _startPoint);
    fields.Required("_targetPoint", _targetPoint);
    fields("_currencyTakeAnimation", _currencyTakeAnimation);
    fields("_takeClip", _takeClip);
}

void RewardGivenHandler::OnCreate() {
    _pool.emplace(ObjectPool<PoolData>::Policy{
        .create = [this]() -> PoolData& {
            // The burst is created inactive; onGet switches it on when it is handed out.
            auto& particle = Instantiate(_particleTemplate, {.active = false}).Get<ParticleSystem>();
            // Each entry is allocated by itself, so growth of the vector moves just the pointers
            // and the references given to the pool stay valid.
            return *_entries.emplace_back(std::make_unique<PoolData>(particle));
        },
        .onGet =
            [](PoolData& entry) {
                if (entry.Particle) entry.Particle->Object().SetActive(true);
            },
        .onRelease =
            [](PoolData& entry) {
                if (entry.Particle) entry.Particle->Object().SetActive(false);
                // An entry last used for the player may serve a bot next, which must not shake the
                // camera.
                if (entry.Effect) entry.Effect->CameraShake = false;
            }});
    _currencyTakeAnimation.Init(*this, *_poolParent);
}

void RewardGivenHandler::OnEnable() {
    // A fresh owner each time: bursts shown after a re-enabling must still come back to the pool.
    _source.Reset();
    MessageModule::Message::Receive<Messages::M_RewardGiven>().Subscribe(
        WhileEnabled(), [this](const Messages::M_RewardGiven& message) { OnRewardGiven(message); });
}

void RewardGivenHandler::OnDisable() {
    _source.Reset();
    _currencyTakeAnimation.Stop();
}

void RewardGivenHandler::OnRewardGiven(const Messages::M_RewardGiven& message) {
    if (!_pool) return;
    PoolData& entry = _pool->Get();
    if (!entry.Particle) return;
    if (!message.IsBot) {
        Settings::SoundHolder::PlayOneShot(_takeClip);
        _currencyTakeAnimation.Animate(_startPoint->ScreenPosition(), _targetPoint->ScreenPosition());
        // The flag is set before the effect plays below, so that it starts with the right setting
        // for this climber.
        if (entry.Effect) entry.Effect->CameraShake = true;
    }
    entry.Particle->Object().SetPosition(message.Position);
    entry.Particle->Play();
    if (entry.Effect) entry.Effect->Play();
    // Bursts that overlap use an entry each, because one goes back only after its particle's full
    // duration. The wait belongs to _source, so a reset of it ends the wait.
    Start(Tools::ReleaseAfterTime(*_pool, entry, entry.Particle->Duration()), _source);
}

}  // namespace Cragspire::Levels::Level_12
