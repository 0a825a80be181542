/*
 * Finds the event that releases a zone's visitor on death: a bot's broker event, otherwise the
 * player view's.
 */
#include "special_levels/prison/zones/zone_visitors.h"

#include "bots/core/bot.h"
#include "levels/player/player_view.h"

namespace Cragspire::Levels::Prison {

Event<>& DeathOf(Player& character) {
    if (const auto* bot = character.Object().Find<BotSystem::Bot>()) return bot->Broker().Dead.Base;
    return character.Object().Get<PlayerView>().OnPlayerDead;
}

}  // namespace Cragspire::Levels::Prison
