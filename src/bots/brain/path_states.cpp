/*
 * Ties each way of finding a path to an updater that is created once with its state and installed
 * whenever the state is entered.
 */
#include "bots/brain/path_states.h"

#include "bots/brain/bot_states.h"
#include "bots/paths/astar_path_updater.h"

namespace Cragspire::BotSystem {

BotPathState::BotPathState(Bot& bot, std::shared_ptr<PathUpdater> updater)
    : _bot(bot), _pathUpdater(std::move(updater)) {
    // Shares ownership with the bot, which disposes of the updater along with its other
    // disposables.
    bot.Disposables.Add(_pathUpdater);
}

AstarState::AstarState(Bot& bot) : BotPathState(bot, std::make_shared<AstarPathUpdater>(bot)) {}

void AstarState::InternalEnter() {
    BotPathState::InternalEnter();
    // The updater is installed by now. A bot that is not moving starts no path calculation here.
    if (_bot.States().IsIn<MovementState>()) _pathUpdater->ResetCalculatePath();
}

}  // namespace Cragspire::BotSystem
