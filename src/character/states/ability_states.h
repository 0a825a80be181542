#pragma once

#include "character/states/air_states.h"

namespace MOSSGATE::StrideKit {

/// A twirl, which in the air gives a little lift.
class SpinPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnStep(Player& player) override;
};

/// Head first through the air, along the ground, and up again with a hop.
class AirDivePlayerState : public AirbornePlayerState {
    void OnEnter(Player& player) override;
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;
    static void Slide(Player& player);
};

/// Hovers, slams down and bounces up.
class StompPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override { player.playerEvents.OnStompEnding.Raise(); }
    void OnStep(Player& player) override;
    void StepOnGround(Player& player);

    float m_groundTimer = 0;
    bool m_falling = false;
    bool m_landed = false;
};

/// A high jump backwards.
class BackflipPlayerState : public AirbornePlayerState {
    void OnEnter(Player& player) override;
    void OnStep(Player& player) override;
};

/// A short, level burst.
class DashPlayerState : public AirbornePlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
};

/// Sinks slowly while the button is held.
class GlidingPlayerState : public AirbornePlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override { player.playerEvents.OnGlidingStop.Raise(); }
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override { CatchHold(player, other); }
};

}  // namespace MOSSGATE::StrideKit
