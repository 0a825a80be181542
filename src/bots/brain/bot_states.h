#pragma once

#include "bots/core/bot.h"
#include "bots/core/bot_single_updater.h"
#include "core/fsm/state_machine.h"

namespace Cragspire::BotSystem {

/// What a bot is doing: standing, moving or being dead.
class BotStateMachine final : public FSMModule::StateMachine<BotStateMachine>, public ITickable, public Tracked {
public:
    bool CanTick() const override { return CurrentState() != nullptr; }
    void Tick() override;
};

class BotState : public FSMModule::State<BotStateMachine> {
public:
    explicit BotState(Bot& bot) : _bot(bot) {}
    virtual void Tick() {}

protected:
    Bot& _bot;
};

class IdleState final : public BotState {
public:
    using BotState::BotState;

private:
    void InternalEnter() override { _bot.Get<BotInput>().ResetInput(); }
};

/// All that a death brings is done by this state's listeners.
class DeadState final : public BotState {
public:
    using BotState::BotState;
};

/// Steers at the path updater's waypoint, at a pace that changes now and then.
class MovementState final : public BotState {
public:
    using BotState::BotState;
    void Tick() override;

private:
    void InternalEnter() override { DrawSpeed(); }
    void DrawSpeed();
    float Speed(const Player& player, bool isOnLadder) const;

    float _speedFactor = 0.5F;
    double _nextDrawTime = 0;
};

}  // namespace Cragspire::BotSystem
