#pragma once

#include "bots/core/bot_data.h"

namespace Cragspire::BotSystem {

/// Takes a bot out of play when it touches a dead zone or is told to. Its spawner may bring it back.
class DeadHandler final : public Component, public IBotConstruct {
public:
    void Construct(Bot& bot) override;

    void Kill();
    /// Nothing calls it off, not even an earlier death.
    void KillAfterTime(float seconds) { Start(KillAfter(seconds)); }

private:
    Task<> KillAfter(float seconds);

    Ref<Bot> _bot;
};

}  // namespace Cragspire::BotSystem
