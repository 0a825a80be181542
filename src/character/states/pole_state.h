#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

/// Climbs and circles a pole.
class PoleClimbingPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override { player.OffsetSkin(-m_skinOffset); }
    void OnStep(Player& player) override;
    void HoldOn(Player& player, const Pole& pole, Vec3 toPole) const;

    Vec3 m_skinOffset{0};
    float m_collisionRadius = 0;  ///< Metres from the axis.
};

}  // namespace MOSSGATE::StrideKit
