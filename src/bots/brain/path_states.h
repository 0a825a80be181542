#pragma once

#include "bots/paths/path_updater.h"
#include "core/fsm/state_machine.h"

namespace Cragspire::BotSystem {

/// How a bot finds its way. It is never ticked: entering a state chooses the path updater.
class BotPathUpdaterStateMachine final : public FSMModule::StateMachine<BotPathUpdaterStateMachine> {};

/// A state with a path updater of its own.
class BotPathState : public FSMModule::State<BotPathUpdaterStateMachine> {
protected:
    BotPathState(Bot& bot, std::shared_ptr<PathUpdater> updater);

    void InternalEnter() override { _bot.InitPathUpdater(_pathUpdater); }
    void InternalExit() override { _pathUpdater->StopCalculatePath(); }

    Bot& _bot;
    std::shared_ptr<PathUpdater> _pathUpdater;
};

/// Along a searched path.
class AstarState final : public BotPathState {
public:
    explicit AstarState(Bot& bot);

private:
    void InternalEnter() override;
};

/// Straight at the target.
class WaypointState final : public BotPathState {
public:
    explicit WaypointState(Bot& bot) : BotPathState(bot, std::make_shared<WaypointPathUpdater>(bot)) {}
};

/// Whoever enters it installs an updater next.
class CustomPathState final : public FSMModule::State<BotPathUpdaterStateMachine> {};

}  // namespace Cragspire::BotSystem
