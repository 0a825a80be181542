/*
 * Speeds a bot up when it enters one zone and restores it when it meets the paired reset zone.
 * Interact() changes the stats, stops the bot's behaviour and records the runner in _effects;
 * TakeBack() reverses the stats and the behaviour.
 */
#include "special_levels/prison/bots/speed_stats_zones.h"

#include "bots/brain/bot_behaviour.h"
#include "bots/brain/bot_states.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {
namespace {

constexpr int OrdinaryProfile = 0;
constexpr int FastProfile = 2;

}  // namespace

void ResetSpeedStatsInteractionZone::OnCreate() {
    Object().Get<BoxCollider>().SetTrigger(true);
}

void SetSpeedStatsInteractionZone::Describe(Fields& fields) {
    fields("_activateEffect", _activateEffect);
    fields.Required("_resetZone", _resetZone);
}

void SetSpeedStatsInteractionZone::OnCreate() {
    Object().Get<BoxCollider>().SetTrigger(true);
    _resetZone->Interacted.Subscribe(this, [this](Bot& bot) {
        auto& runner = bot.Get<Player>();
        // A runner that this zone has no record of still gets the ordinary profile back, with no
        // effect to return.
        _effects.Contains(runner) ? _effects.Release(runner) : TakeBack(bot, nullptr);
    });
}

void SetSpeedStatsInteractionZone::Interact(Bot& bot) {
    auto& runner = bot.Get<Player>();
    // A second entry must not attach another effect to the same runner.
    if (_effects.Contains(runner)) return;
    runner.stats->Change(FastProfile);
    bot.Get<BotBehaviour>().Stop();
    bot.States().EnterIn<MovementState>();
    // The runner is recorded even when AttachEffect() gives null, since the record is what marks
    // it as sped up.
    _effects.Admit(runner, AttachEffect(bot));
}

ParticleSystem* SetSpeedStatsInteractionZone::AttachEffect(Bot& bot) {
    if (!_activateEffect) return nullptr;
    ParticleSystem& effect = _pool.Get();
    effect.Object().SetParent(&bot.Object());
    effect.Object().SetLocalPosition({0, 0.5F, 0});
    effect.Play();
    return &effect;
}

void SetSpeedStatsInteractionZone::TakeBack(Bot& bot, ParticleSystem* effect) {
    bot.Get<Player>().stats->Change(OrdinaryProfile);
    if (!bot.IsDead()) bot.Get<BotBehaviour>().Run();  // A dead one's whims come back with its respawn.
    if (!effect) return;
    effect->Stop();
    // Detached before it goes back to the pool, so that a pooled effect does not stay a child of
    // this bot.
    effect->Object().SetParent(nullptr);
    _pool.Release(*effect);
}

}  // namespace Cragspire::BotSystem
