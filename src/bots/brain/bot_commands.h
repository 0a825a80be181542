#pragma once

#include "core/game.h"

namespace Cragspire::BotSystem {

class Bot;

/// Something that a bot may decide to do. One instance may serve many bots.
class IBotCommand : public Described {
public:
    virtual void Execute(Bot& bot) = 0;
};

class IdleCommand final : public IBotCommand {
public:
    void Execute(Bot& bot) override;
};

class MoveCommand final : public IBotCommand {
public:
    void Execute(Bot& bot) override;
};

class JumpCommand final : public IBotCommand {
public:
    void Execute(Bot& bot) override;
};

/// The bot stops, and a little later is gone, like a player who quits.
class LeaveCommand final : public IBotCommand {
public:
    void Describe(Fields& fields) override;
    void Execute(Bot& bot) override;

private:
    Vec2 _leaveTimeRange{0};  ///< Seconds.
};

/// On a ladder the bot may jump off and start its route again.
class JumpLadderCommand final : public IBotCommand {
public:
    void Describe(Fields& fields) override;
    void Execute(Bot& bot) override;

private:
    float _jumpChance = 0;  ///< Percent.
};

}  // namespace Cragspire::BotSystem
