#pragma once

#include "bots/brain/death_cause.h"
#include "bots/core/bot_data.h"

namespace Cragspire::BotSystem {

/// Takes a bot out of play when it touches a dead zone or is told to. Its spawner may bring it back.
class DeadHandler final : public Component, public IBotConstruct {
public:
    void Construct(Bot& bot) override;

    void Kill(DeathCause cause);
    /// Nothing calls it off, not even an earlier death.
    void KillAfterTime(float seconds, DeathCause cause) { Start(KillAfter(seconds, cause)); }
    /// Of its latest death; it is known to those who hear of the death.
    DeathCause Cause() const { return _cause; }

private:
    Task<> KillAfter(float seconds, DeathCause cause);

    Ref<Bot> _bot;
    DeathCause _cause = DeathCause::DeadZone;
};

}  // namespace Cragspire::BotSystem
