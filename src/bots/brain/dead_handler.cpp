/*
 * Kills a bot on touching a dead zone, on request or after a delay, by entering DeadState and then
 * switching its object off.
 */
#include "bots/brain/dead_handler.h"

#include "bots/brain/bot_states.h"
#include "levels/player/dead_zone.h"

namespace Cragspire::BotSystem {

void DeadHandler::Construct(Bot& bot) {
    _bot = bot;
    bot.Get<DeadZoneTriggerHandler>().OnZoneEnter.Subscribe(this, [this] { Kill(DeathCause::DeadZone); });
}

void DeadHandler::Kill(DeathCause cause) {
    // Until Construct has run there is no bot, and a kill does nothing.
    if (!_bot) return;
    // Stored before the state is entered, because that state's listeners read it.
    _cause = cause;
    _bot->States().EnterIn<DeadState>();
    _bot->Object().SetActive(false);
}

Task<> DeadHandler::KillAfter(float seconds, DeathCause cause) {
    co_await Delay(seconds);
    Kill(cause);
}

}  // namespace Cragspire::BotSystem
