#pragma once

#include "bots/brain/bot_commands.h"
#include "bots/core/bot_data.h"

namespace Cragspire::BotSystem {

struct BotActionData {
    std::shared_ptr<IBotCommand> Command;
    float Weight = 0;

    void Describe(Fields& fields);
};

/// A weighted table of commands.
struct BotActionDataHolder {
    std::vector<BotActionData> Commands;

    void Describe(Fields& fields);
};

/// A bot's whims: while it lives it waits a while, picks a command and carries it out, over and over.
class BotBehaviour final : public Component, public IBotConstruct {
public:
    void Describe(Fields& fields) override;
    void Construct(Bot& bot) override;

    /// Does nothing while it runs.
    void Run();
    void Stop() { _choosing.Cancel(); }

    /// From the next choice on.
    void OverrideCommands(const BotActionDataHolder& holder) { _commandsHolder = holder; }
    void OverrideDefault() { OverrideCommands(_defaultActionData); }
    /// Chooses now, besides the choice that is due.
    void ForceCurrentCommand();

private:
    Task<> KeepChoosing();

    Vec2 _randomActionChangeTimeRange{0};  ///< Seconds before each choice.
    BotActionDataHolder _commandsHolder;
    BotActionDataHolder _defaultActionData;
    Ref<Bot> _bot;
    TaskHandle _choosing;
};

}  // namespace Cragspire::BotSystem
