/*
 * Acts on a bot that enters a zone: moves its route on, retires it or resets its path.
 */
#include "bots/zones/interaction_zones.h"

#include "bots/brain/bot_behaviour.h"
#include "bots/brain/bot_states.h"
#include "bots/brain/dead_handler.h"
#include "bots/paths/path_updater.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void ForceNextPointInteractionZone::Describe(Fields& fields) {
    fields.Required("_currentPoint", currentPoint);
}

void ForceNextPointInteractionZone::Interact(Bot& bot) {
    auto* route = bot.ComponentsContainer().TryResolve<IDestinationPoint>();
    // A bot without a route, or one that heads elsewhere, is left as it is.
    if (route && currentPoint == route->GetCurrentTargetData().GetTargetPoint()) route->NextData();
}

void LeaveZone::Describe(Fields& fields) {
    fields("_delayBeforeStop", _delayBeforeStop);
    fields("_leaveDelay", _leaveDelay);
}

Task<> LeaveZone::Retire(Ref<Bot> bot) {
    co_await Delay(Rng().Range(_delayBeforeStop));
    // The bot may be destroyed during the delay.
    if (!bot) co_return;
    bot->Get<BotBehaviour>().Stop();
    bot->States().EnterIn<IdleState>();
    // The two draws add up: with ranges of 1 to 2 and 3 to 5, the bot is gone 4 to 7 seconds after
    // it enters.
    bot->Get<DeadHandler>().KillAfterTime(Rng().Range(_leaveDelay), DeathCause::Left);
}

void RecalculatePathZone::Interact(Bot& bot) {
    bot.GetPathUpdater()->ResetCalculatePath();
}

}  // namespace Cragspire::BotSystem
