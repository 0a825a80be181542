/*
 * Turns a bot's entry into DeadState into three messages, one of them shared by all bots.
 */
#include "bots/core/bot_message_broker.h"

#include "bots/brain/bot_states.h"
#include "bots/core/bot.h"

namespace Cragspire::BotSystem {

Message<Bot&>& BotMessageBroker::AnyDead() {
    // The local type gives this message a shared slot of its own.
    struct AnyDeadMessage : Message<Bot&> {};
    return Shared<AnyDeadMessage>();
}

BotMessageBroker::BotMessageBroker(Bot& bot) {
    bot.States().AddListenerTo<DeadState>(this, [this, &bot](bool entered) {
        // The listener is also told when the state is left.
        if (!entered) return;
        AnyDead().Call(bot);
        Dead.Call();
        DeadT.Call(bot);
    });
}

void BotMessageBroker::Dispose() {
    Renew();
    AnyDead().Dispose();
    Dead.Dispose();
    DeadT.Dispose();
}

}  // namespace Cragspire::BotSystem
