#pragma once

#include "bots/core/bot_data.h"

namespace Cragspire::BotSystem {

/// Kills the bot whenever the level restarts.
class BotDeadOnRestartOption final : public IBotOption {
public:
    void Construct(Bot& bot) override;
};

/// Holds the bot while the game is paused or its input is captured. The later of the two events decides.
class BotStopOnPauseOption final : public IBotOption {
public:
    void Construct(Bot& bot) override;
};

/// Scales the bot's stick on ladders by its wings. It is 0 until the bot has worn some.
class SpeedMultiplierProperty final : public IBotProperty {
public:
    float Value = 0;

    void Construct(Bot& bot) override;
};

/// Counts the bot's deaths, before anyone else hears of them. Giving up on a step is no fall, so it does not bring the
/// bot nearer to being sent back to the player.
class DeadCountProperty final : public IBotProperty {
public:
    int Count = 0;

    void Construct(Bot& bot) override;
    void Reset() { Count = 0; }
};

}  // namespace Cragspire::BotSystem
