#pragma once

#include "bots/zones/zone_handler.h"

namespace Cragspire::BotSystem {

/// A trigger that reports when one ball has rolled out of it.
class BallTrigger final : public Component {
public:
    Event<> Triggered;

    void SetBall(Ref<SceneObject> ball) { _ball = ball; }
    void OnTriggerExit(Collider& other) override;

private:
    Ref<SceneObject> _ball;
};

/// Holds bots, but for a while after each pass of a ball.
class BallZone final : public Component, public IZone {
public:
    Ref<SceneObject> ball;
    Ref<BallTrigger> trigger;
    float canMoveTime = 0;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnCreate() override;

    BotControlFlags GetFlags(Bot* /*bot*/) override { return _flags; }
    void TryChangeFlags() override { SetCanMove(false); }

private:
    Task<> OpenForAWhile();
    void SetCanMove(bool canMove);

    BotControlFlags _flags = Waiting;
};

}  // namespace Cragspire::BotSystem
