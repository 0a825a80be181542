#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

/// A state in which the body pushes what it meets, and catches hold of walls and poles.
class AirbornePlayerState : public PlayerState {
protected:
    void OnContact(Player& player, Collider& other) override;
    static void CatchHold(Player& player, Collider& other);
};

/// Every jump and every fall.
class FallPlayerState : public AirbornePlayerState {
    void OnStep(Player& player) override;
};

/// Knocked back, until it lands.
class HurtPlayerState : public PlayerState {
    void OnStep(Player& player) override;
};

/// Only a respawn ends it.
class DiePlayerState : public PlayerState {
    void OnStep(Player& player) override;
};

}  // namespace MOSSGATE::StrideKit
