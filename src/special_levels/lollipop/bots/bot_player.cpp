/*
 * Settles a lost duel for a bot without any offer: its streak drops to zero, the death sound plays
 * where it stands, then it dies.
 */
#include "special_levels/lollipop/bots/bot_player.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void BotPlayer::Describe(Fields& fields) {
    DescribeMoves(fields, "_selectRandomAction");
    fields("_deathClip", _deathClip);
}

Task<> BotPlayer::Kill() {
    Streak().SetScore(0);
    Settings::SoundHolder::PlayOneShotDistance(Object().Position(), _deathClip);
    Die();
    co_return;
}

}  // namespace Cragspire::BotSystem
