#pragma once

#include "character/player/player.h"

namespace Cragspire {

/// Climbs straight up or down a ladder. Every way off it is a push into the walk state.
class LadderPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override { player.OffsetSkin(-std::exchange(m_skinOffset, Vec3(0))); }
    void OnStep(Player& player) override;
    void LeaveAtEnds(Player& player, const Ladder& ladder);

    Vec3 m_skinOffset{0};
    bool _isCurrentGrounded = false;  ///< Touching the ground now means that it has come down to it.
    bool _isMaxPoint = false;         ///< It took hold above the top, and must climb down before it can leave there.
};

}  // namespace Cragspire
