#pragma once

#include "character/player/player.h"
#include "engine/animation/spline.h"

namespace MOSSGATE::StrideKit {

/// Rides the `Spline` on the rail below it, once something has called `EnterRail`.
class RailGrindPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
    void UpdateSpeed(Player& player, float slope);

    Ref<Spline> m_rail;
    double m_lastDashTime = 0;
    float m_speed = 0;
    bool m_backwards = false;
};

}  // namespace MOSSGATE::StrideKit
