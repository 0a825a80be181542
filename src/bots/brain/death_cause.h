#pragma once

namespace Cragspire::BotSystem {

/// Why a bot died. Its death count and anyone watching the bot may tell one from another.
enum class DeathCause {
    DeadZone,  ///< It fell, or touched a hazard.
    Left,      ///< It was told to leave, or the level sent it away.
    Restart,   ///< The level started again.
    GaveUp,    ///< It got nowhere on a step, and goes to come back at the landing before.
};

}  // namespace Cragspire::BotSystem
