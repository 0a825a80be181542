/*
 * Carries out the decisions of a bot. Commands hold settings but no state of a bot, and act
 * through the bot they are given: its state machine, its jump handler or its death handler.
 */
#include "bots/brain/bot_commands.h"

#include "bots/brain/bot_states.h"
#include "bots/brain/dead_handler.h"
#include "bots/jumps/jump_handler.h"
#include "bots/paths/path_updater.h"
#include "bots/utils/chance.h"
#include "character/states/player_states.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void IdleCommand::Execute(Bot& bot) {
    bot.States().EnterIn<IdleState>();
}

void MoveCommand::Execute(Bot& bot) {
    bot.States().EnterIn<MovementState>();
}

void JumpCommand::Execute(Bot& bot) {
    bot.Get<JumpHandler>().Jump(true);
}

void LeaveCommand::Describe(Fields& fields) {
    fields.Required("_leaveTimeRange", _leaveTimeRange);
}

// Returns at once. The bot stands idle until a delayed task kills it with the cause Left.
void LeaveCommand::Execute(Bot& bot) {
    // Set before the state changes, so that whoever reacts to the change can already see it.
    bot.ControlFlags.IsLeaved = true;
    bot.States().EnterIn<IdleState>();
    bot.Get<DeadHandler>().KillAfterTime(Rng().Range(_leaveTimeRange), DeathCause::Left);
}

void JumpLadderCommand::Describe(Fields& fields) {
    fields.Required("_jumpChance", _jumpChance);
}

void JumpLadderCommand::Execute(Bot& bot) {
    // The ladder is tested first, so the chance is drawn only for a bot that is on one.
    if (!bot.Get<Player>().states->IsCurrentOfType<LadderPlayerState>() || !Chance::Default(_jumpChance)) return;
    bot.Get<JumpHandler>().Jump(true);
    // The destination is reset before the path, so that the new calculation does not start with
    // the old one. There may be no updater, and then the jump and the reset still stand.
    bot.Get<IDestinationPoint>().ResetPoint();
    if (const std::shared_ptr<IPathUpdater> updater = bot.GetPathUpdater()) updater->ResetCalculatePath();
}

}  // namespace Cragspire::BotSystem
