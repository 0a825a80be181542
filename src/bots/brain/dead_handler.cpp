#include "bots/brain/dead_handler.h"

#include "bots/brain/bot_states.h"
#include "levels/player/dead_zone.h"

namespace Cragspire::BotSystem {

void DeadHandler::Construct(Bot& bot) {
    _bot = bot;
    bot.Get<DeadZoneTriggerHandler>().OnZoneEnter.Subscribe(this, &DeadHandler::Kill);
}

void DeadHandler::Kill() {
    if (!_bot) return;
    _bot->States().EnterIn<DeadState>();
    _bot->Object().SetActive(false);
}

Task<> DeadHandler::KillAfter(float seconds) {
    co_await Delay(seconds);
    Kill();
}

}  // namespace Cragspire::BotSystem
