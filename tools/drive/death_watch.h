#pragma once

#include <optional>
#include <string>

#include "bots/brain/death_cause.h"
#include "bots/core/bot.h"

namespace Drive {

/// A bot's death as it was heard: why, and how much it raised the bot's death count.
struct Death {
    Cragspire::BotSystem::DeathCause cause = Cragspire::BotSystem::DeathCause::DeadZone;
    int counted = 0;
};

/// How the driver's answers name a cause: "dead zone", "left", "restart" or "gave up".
std::string NameOf(Cragspire::BotSystem::DeathCause cause);

/// A fall, a hazard or giving up: a death where the bot was, not one that it was sent to.
bool IsMishap(Cragspire::BotSystem::DeathCause cause);

/// Hears one bot's deaths. The count is read while the death is told, so a rise that is taken back later is seen too.
class DeathWatch {
public:
    void Listen(Cragspire::BotSystem::Bot& bot);

    bool IsAlive() const { return _isAlive; }

    /// Call it after each frame: the death, if the bot died in it.
    std::optional<Death> Watch(const Cragspire::BotSystem::Bot& bot);

private:
    Engine::Lifetime _listening;
    std::optional<Death> _heard;
    int _count = 0;  ///< As last read.
    bool _isAlive = false;
};

}  // namespace Drive
