/*
 * Each add-on subscribes in Construct with itself as the owner, so its disposal ends the
 * subscription.
 */
#include "bots/core/core_add_ons.h"

#include "bots/brain/dead_handler.h"
#include "bots/core/bot.h"

namespace Cragspire::BotSystem {

void BotDeadOnRestartOption::Construct(Bot& bot) {
    bot.Get<Levels::IGameState>().OnRestarted.Subscribe(this,
                                                        [&bot] { bot.Get<DeadHandler>().Kill(DeathCause::Restart); });
}

void BotStopOnPauseOption::Construct(Bot& bot) {
    // Both events write the same flag: pause, capture, then unpause leaves CanMove true.
    const auto hold = [&bot](bool isHeld) { bot.ControlFlags.CanMove = !isHeld; };
    auto& gameState = bot.Get<Levels::IGameState>();
    gameState.OnPauseChanged.Subscribe(this, hold);
    gameState.OnInputCaptured.Subscribe(this, hold);
}

void SpeedMultiplierProperty::Construct(Bot& bot) {
    // Taking off wings of 1.5 sends an empty speed, and Value stays 1.5.
    bot.Get<IBotWings>().ClimbSpeed().Subscribe(
        this, [this](const std::optional<float>& speed) { Value = speed.value_or(Value); });
}

void DeadCountProperty::Construct(Bot& bot) {
    // Counted in the first phase, so listeners in Dead.Base already read the new number.
    bot.Broker().Dead.Before.Subscribe(this, [this, &bot] {
        if (bot.Get<DeadHandler>().Cause() != DeathCause::GaveUp) ++Count;
    });
}

}  // namespace Cragspire::BotSystem
