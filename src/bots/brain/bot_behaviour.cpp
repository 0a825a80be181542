/*
 * Runs a bot's random decisions as one endless task that waits, draws a command by weight and
 * executes it. Construct starts the task and ties it to DeadState, so that it rests while the bot
 * is dead. Commands are drawn from a table that can be swapped while the task runs.
 */
#include "bots/brain/bot_behaviour.h"

#include "bots/brain/bot_states.h"
#include "bots/utils/chance.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void BotActionData::Describe(Fields& fields) {
    fields.Required("Command", Command);
    fields.Required("Weight", Weight);
}

void BotActionDataHolder::Describe(Fields& fields) {
    fields("Commands", Commands);
}

void BotBehaviour::Describe(Fields& fields) {
    fields.Required("_randomActionChangeTimeRange", _randomActionChangeTimeRange);
    fields("_commandsHolder", _commandsHolder);
}

void BotBehaviour::Construct(Bot& bot) {
    _bot = bot;
    // Keeps the table that came from content, so that OverrideDefault can bring it back.
    _defaultActionData = _commandsHolder;
    Run();
    // Called on entering and on leaving the dead state. It stops the task both times, so a revived
    // bot begins with a full new wait.
    bot.States().AddListenerTo<DeadState>(this, [this](bool entered) {
        Stop();
        if (!entered) Run();
    });
}

void BotBehaviour::Run() {
    // The test keeps a second call from starting a second loop beside the first.
    if (!_choosing.IsRunning()) _choosing = Start(KeepChoosing());
}

void BotBehaviour::ForceCurrentCommand() {
    const std::vector<BotActionData>& commands = _commandsHolder.Commands;
    if (commands.empty()) return;
    // A copy, since the command may replace the table.
    const std::shared_ptr<IBotCommand> command = commands[Chance::IndexByWeight(commands)].Command;
    command->Execute(*_bot);
}

Task<> BotBehaviour::KeepChoosing() {
    while (true) {
        // The delay is drawn anew each round. With an empty table the loop goes on waiting, ready
        // for a table set later.
        co_await Delay(Rng().Range(_randomActionChangeTimeRange));
        ForceCurrentCommand();
    }
}

}  // namespace Cragspire::BotSystem
