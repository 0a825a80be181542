/*
 * Holds the body at a fixed distance from a pole while the stick moves it up, down and around. The
 * distance is measured on entering, and each step puts the body back at it before setting new
 * speeds. Losing the pole leads to a fall, a jump to walking, and the ground to idle.
 */
#include "character/states/pole_state.h"

#include "character/climbing/climbable.h"
#include "character/states/air_states.h"
#include "character/states/ground_states.h"

namespace MOSSGATE::StrideKit {

void PoleClimbingPlayerState::OnEnter(Player& player) {
    player.ResetAirMoves();
    player.velocity = Vec3(0);
    player.OffsetSkin(m_skinOffset = player.CurrentStats().poleClimbSkinOffset);
    if (const Pole* pole = player.pole()) {
        m_collisionRadius = Length(pole->GetOffsetToPole(player.Object()));
        pole->RotateToPole(player.Object());
    }
}

void PoleClimbingPlayerState::OnStep(Player& player) {
    const Pole* pole = player.pole();
    if (!pole) return player.states->Change<FallPlayerState>();
    const PlayerStats& stats = player.CurrentStats();
    const Vec3 toPole = pole->GetDirectionToPole(player.Object());
    const Vec3 stick = player.inputs->GetMovementDirection();
    HoldOn(player, *pole, toPole);
    // This speed is a straight line along the body's right; the next call of HoldOn pulls the body
    // back, which bends the path into a circle.
    player.SetLateralVelocity(player.localRight() * (stick.x * stats.climbRotationSpeed));
    player.SetVerticalSpeed(stats.ClimbSpeed(stick.z));

    if (player.inputs->GetJumpDown()) {
        player.DirectionalJump(-toPole, stats.poleJumpHeight, stats.poleJumpDistance);
        player.states->Change<WalkPlayerState>();
    }
    if (player.isGrounded()) player.states->Change<IdlePlayerState>();
}

void PoleClimbingPlayerState::HoldOn(Player& player, const Pole& pole, Vec3 toPole) const {
    constexpr float k_poleOffset = 0.01F;
    pole.RotateToPole(player.Object());
    player.FaceDirection(toPole, Space::World);
    // Goes to the axis first and then back out, so drift does not add up. A radius of 0.5 gives
    // 0.51 from the axis.
    const Vec3 onAxis = player.Object().Position() + pole.GetOffsetToPole(player.Object());
    player.Object().SetPosition(pole.ClampPointToPoleHeight(onAxis - toPole * (m_collisionRadius + k_poleOffset),
                                                            player.height() / 2 + player.center().y));
}

}  // namespace MOSSGATE::StrideKit
