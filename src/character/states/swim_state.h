#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

/// Swims, and floats up to the surface, from where it can jump.
class SwimPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
};

}  // namespace MOSSGATE::StrideKit
