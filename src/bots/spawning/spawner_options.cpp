/*
 * Renews a bot's nickname and outfit, and plays pooled effects at a bot's position. The first
 * effect in a scene creates an object with the pool on it; later ones find it through a shared
 * slot. Play takes an effect, shows it and starts the task that gives it back.
 */
#include "bots/spawning/spawner_options.h"

#include "bots/looks/bot_outfit.h"
#include "bots/looks/bot_view.h"
#include "core/extensions/pool_extensions.h"
#include "engine/content/fields.h"
#include "engine/render/effects/particle_system.h"

namespace Cragspire::BotSystem {
namespace {

/// The spawn effects of one scene, which are its object's children.
class SpawnEffectPool final : public Component {
public:
    explicit SpawnEffectPool(const Template& effect)
        : _pool({.create = [this, effect]() -> ParticleSystem& {
                     // Made inactive, so that it first shows when onGet switches it on.
                     return Instantiate(effect, {.parent = &Object(), .active = false}).Get<ParticleSystem>();
                 },
                 .onGet = [](ParticleSystem& particles) { particles.Object().SetActive(true); },
                 .onRelease = [](ParticleSystem& particles) { particles.Object().SetActive(false); }}) {}

    static SpawnEffectPool& OfScene(const Template& effect) {
        Ref<SpawnEffectPool>& pool = Shared<Slot>().pool;
        // The slot may outlive the scene; once the pool's object is gone, the reference is empty
        // and a new pool is made.
        if (!pool) pool = World::Current().CreateObject("Particle Pool").Add<SpawnEffectPool>(effect);
        return *pool;
    }

    void Play(Vec3 position, float seconds) {
        ParticleSystem& particles = _pool.Get();
        particles.Object().SetPosition(position);
        particles.Play();
        // Started on the pool's component, so the return does not depend on the bot.
        Start(Tools::ReleaseParticle(_pool, particles, seconds));
    }

private:
    struct Slot {
        Ref<SpawnEffectPool> pool;
    };

    ObjectPool<ParticleSystem> _pool;
};

}  // namespace

void BotViewOption::Execute(Bot& bot) {
    bot.Object().Get<BotNicknameView>().ChangeNick();
    // Finds the outfit even on a child that is switched off.
    bot.Object().GetInChildren<BotOutfit>(Include::Inactive).Dress();
}

void PlayParticleSpawnerOption::Describe(Fields& fields) {
    fields("_particleSystem", _particleSystem);
    fields("_duration", _duration);
    fields("_offset", _offset);
}

void PlayParticleSpawnerOption::Execute(Bot& bot) {
    if (_particleSystem) SpawnEffectPool::OfScene(_particleSystem).Play(bot.Object().Position() + _offset, _duration);
}

}  // namespace Cragspire::BotSystem
