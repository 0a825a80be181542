/*
 * Runs six of the player's moves as states: spin, air dive, stomp, backflip, dash and glide.
 * OnEnter sets the starting speed or raises the start event, and OnStep then moves the player,
 * offers further moves by calling them on it, and changes to idle, walk or fall when the move is
 * over. Spin, stomp and dash are timed with timeSinceEntered; the stomp also keeps fields of its
 * own, which must be cleared on each entry.
 */
#include "character/states/ability_states.h"

#include "character/states/ground_states.h"

namespace MOSSGATE::StrideKit {

void SpinPlayerState::OnEnter(Player& player) {
    if (!player.isGrounded()) player.SetVerticalSpeed(player.CurrentStats().airSpinUpwardForce);
}

void SpinPlayerState::OnStep(Player& player) {
    player.Gravity();
    player.SnapToGround();
    player.AirDive();
    player.StompAttack();
    player.AccelerateToInputDirection();
    if (timeSinceEntered() < player.CurrentStats().spinDuration) return;
    if (player.isGrounded()) player.states->Change<IdlePlayerState>();
    player.Fall();
}

void AirDivePlayerState::OnEnter(Player& player) {
    player.SetVerticalSpeed(0);
    player.SetLateralVelocity(player.localForward() * player.CurrentStats().airDiveForwardForce);
}

void AirDivePlayerState::OnStep(Player& player) {
    player.Gravity();
    player.Jump();
    if (player.CurrentStats().applyDiveSlopeFactor) player.SlopeFactor(player.CurrentStats().slopeDownwardForce);
    player.FaceDirection(player.lateralVelocity());
    if (player.isGrounded()) Slide(player);
}

void AirDivePlayerState::Slide(Player& player) {
    const PlayerStats& stats = player.CurrentStats();
    const float steering = Dot(player.InputDirection(), player.localRight());
    // Turns the slide and keeps its speed. Only the sideways part of the input counts: 0.5 to the
    // right, at a rotation speed of 90 and 0.02 seconds, gives an angle of 0.9.
    player.SetLateralVelocity(AngleAxis(steering * stats.airDiveRotationSpeed * Time().Delta(), Axis::Up) *
                              player.lateralVelocity());
    // Returns before the standstill check, so the leap that ends a slide is not made on a slope.
    if (player.OnSlopingGround()) return player.Decelerate(stats.airDiveSlopeFriction);

    player.Decelerate(stats.airDiveFriction);
    if (IsZero(player.lateralVelocity())) {
        player.SetVerticalSpeed(stats.airDiveGroundLeapHeight);
        player.states->Change<FallPlayerState>();
    }
}

void AirDivePlayerState::OnContact(Player& player, Collider& other) {
    player.PushRigidbody(other);
    if (!player.isGrounded()) CatchHold(player, other);
}

void StompPlayerState::OnEnter(Player& player) {
    m_falling = m_landed = false;
    m_groundTimer = 0;
    player.velocity = Vec3(0);
    player.playerEvents.OnStompStarted.Raise();
}

void StompPlayerState::OnStep(Player& player) {
    if (m_falling) {
        player.SetVerticalSpeed(player.verticalSpeed() - player.CurrentStats().stompDownwardForce);
    } else if (timeSinceEntered() >= player.CurrentStats().stompAirTime) {
        m_falling = true;
        player.playerEvents.OnStompFalling.Raise();
    }
    if (player.isGrounded()) StepOnGround(player);
}

void StompPlayerState::StepOnGround(Player& player) {
    // Reached on every grounded step, but the exchange lets the event through on the first alone.
    if (!std::exchange(m_landed, true)) player.playerEvents.OnStompLanding.Raise();
    // Tested before time is added: with a wait of 0.1 and steps of 0.04 the timer grows to 0.04,
    // 0.08 and 0.12, and the leap comes on the fourth step.
    if (m_groundTimer >= player.CurrentStats().stompGroundTime) {
        player.SetVerticalSpeed(player.CurrentStats().stompGroundLeapHeight);
        player.states->Change<FallPlayerState>();
    } else {
        m_groundTimer += Time().Delta();
    }
}

void BackflipPlayerState::OnEnter(Player& player) {
    player.SetJumps(1);
    // Lets listeners for jumps, such as the jump sound, answer the flip too.
    player.playerEvents.OnJump.Raise();
    if (player.CurrentStats().backflipLockMovement) player.inputs->LockMovementDirection(0.25F);
}

void BackflipPlayerState::OnStep(Player& player) {
    player.Gravity(player.CurrentStats().backflipGravity);
    player.BackflipAcceleration();
    if (player.isGrounded()) {
        player.SetLateralVelocity(Vec3(0));
        player.states->Change<IdlePlayerState>();
    } else if (player.verticalSpeed() < 0) {
        // These moves are offered only on the way down, once the vertical speed is below 0.
        player.Spin();
        player.AirDive();
        player.StompAttack();
        player.Glide();
    }
}

void DashPlayerState::OnEnter(Player& player) {
    player.SetVerticalSpeed(0);
    player.SetLateralVelocity(player.localForward() * player.CurrentStats().dashForce);
    player.playerEvents.OnDashStarted.Raise();
}

void DashPlayerState::OnExit(Player& player) {
    // The dash's extra speed ends with the state: 25 with a topSpeed of 6 leaves 6, and a slower
    // speed is kept.
    player.SetLateralVelocity(ClampLength(player.lateralVelocity(), player.CurrentStats().topSpeed));
    player.playerEvents.OnDashEnded.Raise();
}

void DashPlayerState::OnStep(Player& player) {
    player.Jump();
    if (timeSinceEntered() <= player.CurrentStats().dashDuration) return;
    if (player.isGrounded()) player.states->Change<WalkPlayerState>();
    player.Fall();
}

void GlidingPlayerState::OnEnter(Player& player) {
    player.SetVerticalSpeed(0);
    player.playerEvents.OnGlidingStart.Raise();
}

void GlidingPlayerState::OnStep(Player& player) {
    const PlayerStats& stats = player.CurrentStats();
    // From -1.9, with a gravity of 10, 0.02 seconds and a limit of 2, the new speed would be -2.1
    // and is held at -2.
    player.SetVerticalSpeed(
        std::max(player.verticalSpeed() - stats.glidingGravity * Time().Delta(), -stats.glidingMaxFallSpeed));
    player.FaceDirection(player.lateralVelocity());
    player.Accelerate(player.InputDirection(), stats.glidingTurningDrag, stats.airAcceleration, stats.topSpeed);
    player.LedgeGrab();

    // Landing is tested first, so letting go of Glide on touching the ground leads to idle and not
    // to fall.
    if (player.isGrounded()) {
        player.states->Change<IdlePlayerState>();
    } else if (!player.inputs->GetGlide()) {
        player.states->Change<FallPlayerState>();
    }
}

}  // namespace MOSSGATE::StrideKit
