/*
 * Joins an event with a check once a frame. The Dead listener notes the cause and the rise in the
 * count while the death is told, and Watch hands that note out when the bot has gone from alive to
 * dead. Both move the shared _count forward, so each rise is measured from the latest reading.
 */
#include "tools/drive/death_watch.h"

#include "bots/brain/dead_handler.h"
#include "bots/core/core_add_ons.h"

namespace Drive {
namespace {

namespace Bots = Cragspire::BotSystem;

int DeathCount(const Bots::Bot& bot) {
    const auto* deaths = bot.Properties().Find<Bots::DeadCountProperty>();
    return deaths ? deaths->Count : 0;
}

}  // namespace

std::string NameOf(Bots::DeathCause cause) {
    switch (cause) {
        case Bots::DeathCause::DeadZone: return "dead zone";
        case Bots::DeathCause::Left: return "left";
        case Bots::DeathCause::Restart: return "restart";
        case Bots::DeathCause::GaveUp: return "gave up";
    }
    return "unknown";
}

bool IsMishap(Bots::DeathCause cause) {
    return cause == Bots::DeathCause::DeadZone || cause == Bots::DeathCause::GaveUp;
}

// The listener keeps this and the bot by address, so neither may move or be destroyed while it is
// subscribed.
void DeathWatch::Listen(Bots::Bot& bot) {
    _count = DeathCount(bot);
    // After every other listener, the death count among them.
    bot.Broker().Dead.After.Subscribe(_listening, [this, &bot] {
        const int count = DeathCount(bot);
        // Rises add up until the next Watch: from a count of 3, a death that makes it 4 notes 1,
        // and another that makes it 5 before then notes 2.
        _heard = Death{.cause = bot.Get<Bots::DeadHandler>().Cause(),
                       .counted = (_heard ? _heard->counted : 0) + count - _count};
        _count = count;
    });
}

std::optional<Death> DeathWatch::Watch(const Bots::Bot& bot) {
    std::optional<Death> death;
    // Only a change from alive to dead is a death, so a bot that stays dead is reported once, and
    // one already dead at the first call is not reported. If nothing was heard, the cause comes
    // from the handler and counted is 0.
    if (std::exchange(_isAlive, !bot.IsDead()) && !_isAlive)
        death = _heard.value_or(Death{.cause = bot.Get<Bots::DeadHandler>().Cause()});
    _heard.reset();
    // A placement resets the count.
    _count = DeathCount(bot);
    return death;
}

}  // namespace Drive
