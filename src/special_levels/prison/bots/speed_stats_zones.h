/*
 * Gives a bot a speed boost that starts in one zone and ends in another. The visitor list pairs
 * each boosted bot with its particle effect from the pool, and when a bot leaves the list, by
 * release or by death, the list's callback hands both to `TakeBack`. Both ways out therefore share
 * one clean-up path.
 */
#pragma once

#include "bots/zones/zone_handler.h"
#include "engine/base/object_pool.h"
#include "engine/content/asset_id.h"
#include "engine/render/effects/particle_system.h"
#include "special_levels/prison/zones/zone_visitors.h"

namespace Cragspire::BotSystem {

/// Where a `SetSpeedStatsInteractionZone`'s boost ends.
class ResetSpeedStatsInteractionZone final : public Component, public IInteractionZone {
public:
    Event<Bot&> Interacted;

    void OnCreate() override;
    void Interact(Bot& bot) override { Interacted.Raise(bot); }
};

/// The bots' speed pickup: one that enters runs fast, and without a whim, until it reaches the reset zone or dies.
class SetSpeedStatsInteractionZone final : public Component, public IInteractionZone {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Interact(Bot& bot) override;

private:
    ParticleSystem* AttachEffect(Bot& bot);
    void TakeBack(Bot& bot, ParticleSystem* effect);

    Template _activateEffect;
    Ref<ResetSpeedStatsInteractionZone> _resetZone;

    // The create callback reads `_activateEffect` when it is called, not here, so this initializer
    // may run before the template is filled in.
    ObjectPool<ParticleSystem> _pool{
        {.create = [this]() -> ParticleSystem& { return Instantiate(_activateEffect).Get<ParticleSystem>(); },
         .onGet = [](ParticleSystem& effect) { effect.Object().SetActive(true); },
         .onRelease = [](ParticleSystem& effect) { effect.Object().SetActive(false); }}};
    Levels::Prison::ZoneVisitors<Ref<ParticleSystem>> _effects{
        [this](Player& runner, const Ref<ParticleSystem>& effect) {
            TakeBack(runner.Object().Get<Bot>(), effect.Get());
        }};
};

}  // namespace Cragspire::BotSystem
