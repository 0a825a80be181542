/*
 * Runs the body in the air, hurt or dead. The fall moves and steers the body first, then offers
 * the input to the abilities one after another, and looks for the ground last, while contacts give
 * walls and poles their chance. Hurt waits for a landing and then picks idle or death.
 */
#include "character/states/air_states.h"

#include "character/states/ground_states.h"

namespace MOSSGATE::StrideKit {

void AirbornePlayerState::OnContact(Player& player, Collider& other) {
    player.PushRigidbody(other);
    CatchHold(player, other);
}

void AirbornePlayerState::CatchHold(Player& player, Collider& other) {
    player.WallDrag();
    player.GrabPole(other);
}

void FallPlayerState::OnStep(Player& player) {
    player.Gravity();
    player.SnapToGround();
    player.FaceDirectionSmooth(player.lateralVelocity());
    player.AccelerateToInputDirection();
    // The air has no friction, but a carpet that is let go must come to rest.
    if (player.IsNoclip && IsZero(player.InputDirection())) player.Friction();

    player.Jump();
    player.Spin();
    player.PickAndThrow();
    player.AirDive();
    player.StompAttack();
    player.LedgeGrab();
    player.Dash();
    player.Glide();
    if (player.isGrounded()) player.states->Change<IdlePlayerState>();
}

void HurtPlayerState::OnStep(Player& player) {
    player.Gravity();
    // A flying body never lands.
    if (!player.IsNoclip && (!player.isGrounded() || player.verticalSpeed() > 0)) return;
    // Reached on the ground and not rising; the speed test keeps an upward knock from ending while
    // the feet still touch.
    if (player.isAlive()) {
        player.states->Change<IdlePlayerState>();
    } else {
        player.states->Change<DiePlayerState>();
    }
}

void DiePlayerState::OnStep(Player& player) {
    player.Gravity();
    player.Friction();
    player.SnapToGround();
}

}  // namespace MOSSGATE::StrideKit
