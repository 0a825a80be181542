#pragma once

#include "core/game.h"

namespace Cragspire::Levels::DontMove {

/// The red-light game as the watcher, the level's manager and the bots follow it.
class IDontMoveState {
public:
    /// The door has opened.
    Event<> OnGameStart;
    /// Everybody may run.
    Event<> OnGreenShow;
    /// The watcher begins to turn; whoever moves once it has turned is shot.
    Event<> OnRedShow;
    /// A game begins, before its countdown.
    Event<> OnGameInit;
    Event<> OnGameStopped;
    /// The time is up. True when the player has lost.
    Event<bool> OnGameEnd;

    virtual ~IDontMoveState() = default;

    /// From `Begin` until `Stop`.
    virtual bool IsStarted() const = 0;
    /// Seconds that the watcher takes to turn.
    virtual float AnimationTime() const = 0;

    virtual void Begin() = 0;
    /// Ends the game and sets it back, with the door closed.
    virtual void Stop() = 0;
    /// Forgets that the player was shot, after a rewarded continue.
    virtual void ResetPlayer() = 0;
};

}  // namespace Cragspire::Levels::DontMove
