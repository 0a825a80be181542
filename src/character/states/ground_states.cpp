/*
 * Moves the body on the ground through a small cycle of states. Each step settles the body against
 * the ground, lets the abilities read the input, and then picks the next state from the stick, the
 * crouch button and the remaining sideways speed. Idle and walk hand over to each other on that
 * speed, and the two low states share one rule for standing up.
 */
#include "character/states/ground_states.h"

namespace MOSSGATE::StrideKit {

void IdlePlayerState::OnStep(Player& player) {
    player.Gravity();
    player.SnapToGround();
    player.Jump();
    player.Fall();
    player.Spin();
    player.PickAndThrow();
    player.RegularSlopeFactor();
    player.ResetLadder();

    // Leftover speed alone is enough to walk, because friction is applied there and not here;
    // crouching is considered once stick and speed are both zero.
    if (!IsZero(player.inputs->GetMovementDirection()) || !IsZero(player.lateralVelocity())) {
        player.states->Change<WalkPlayerState>();
    } else if (player.inputs->GetCrouchAndCrawl()) {
        player.states->Change<CrouchPlayerState>();
    }
}

void WalkPlayerState::OnStep(Player& player) {
    player.Gravity();
    player.SnapToGround();
    player.Fall();
    player.Spin();
    player.PickAndThrow();
    player.Dash();
    player.RegularSlopeFactor();
    player.ResetLadder();

    // On a slope the body neither turns nor jumps.
    if (const Vec3 direction = player.InputDirection(); !IsZero(direction)) {
        player.Accelerate(direction);
        player.FaceDirectionSmooth(player.isSlope() ? Vec3(0) : player.lateralVelocity());
    } else {
        player.Friction();
        if (IsZero(player.lateralVelocity())) player.states->Change<IdlePlayerState>();
    }
    if (!player.isSlope()) player.Jump();
    if (player.inputs->GetCrouchAndCrawl()) player.states->Change<CrouchPlayerState>();
}

void WalkPlayerState::OnContact(Player& player, Collider& other) {
    player.PushRigidbody(other);
    player.GrabLadder(other);
}

void BrakePlayerState::OnStep(Player& player) {
    const bool pullsBack = Dot(player.inputs->GetMovementCameraDirection(false), player.Object().Forward()) < 0;
    // The dot product is negative when the stick points more than 90 degrees away from the facing.
    // The early return keeps the ordinary jump below from reading the same press.
    if (player.CurrentStats().canBackflip && pullsBack && player.inputs->GetJumpDown()) {
        return player.Backflip(player.CurrentStats().backflipBackwardTurnForce);
    }
    player.SnapToGround();
    player.Jump();
    player.Fall();
    player.Decelerate();
    if (IsZero(player.lateralVelocity())) player.states->Change<IdlePlayerState>();
}

void CrouchPlayerState::OnStep(Player& player) {
    player.Gravity();
    player.SnapToGround();
    player.Fall();
    player.Decelerate(player.CurrentStats().crouchFriction);

    if (ShouldStandUp(player)) {
        player.states->Change<IdlePlayerState>();
    } else if (!IsZero(player.inputs->GetMovementDirection()) && !player.holding()) {
        // Crawling waits until the slide has ended. A tilted stick takes this branch even during
        // the slide, so the backflip below needs a resting stick or a held object.
        if (IsZero(player.lateralVelocity())) player.states->Change<CrawlingPlayerState>();
    } else if (player.inputs->GetJumpDown()) {
        player.Backflip(player.CurrentStats().backflipBackwardForce);
    }
}

void CrawlingPlayerState::OnStep(Player& player) {
    player.Gravity();
    player.SnapToGround();
    player.Jump();
    player.Fall();

    if (ShouldStandUp(player)) {
        player.states->Change<IdlePlayerState>();
    } else if (const Vec3 direction = player.InputDirection(); !IsZero(direction)) {
        player.CrawlingAccelerate(direction);
        player.FaceDirectionSmooth(player.lateralVelocity());
    } else {
        // A resting stick only slows the body; it does not lead back to the crouch.
        player.Decelerate(player.CurrentStats().crawlingFriction);
    }
}

}  // namespace MOSSGATE::StrideKit
