/*
 * Shows a player's motion and state on its animator once a frame, after the bodies have moved.
 * Normally the motion is written each time and the posture only when the state changes. A forced
 * state stops both and holds a fixed pose until it is lifted.
 */
#include "character/presentation/player_animator.h"

#include "character/player/player.h"
#include "character/states/player_states.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void PlayerAnimator::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("m_player", m_player);
    fields("_isBot", _isBot);
    fields("UseClimbingSpeedMultiplier", UseClimbingSpeedMultiplier);
    fields("Climbing", Climbing);
    fields("ClimbingSpeedMultiplierName", ClimbingSpeedMultiplierName);
    _names.Describe(fields);
}

void PlayerAnimator::OnEnable() {
    // Writes the pose again on enabling, since `LateUpdate` writes nothing while the state is
    // forced.
    if (_isForceState) WriteForcedState();
    m_player->OnSecondJump.Subscribe(WhileEnabled(), [this] {
        if (!_isForceState) animator->SetTrigger("Second Jump");
    });
}

void PlayerAnimator::LateUpdate() {
    if (!m_player || !m_player->states) return;
    // Runs even in a forced state, so the effort is up to date when normal writing resumes.
    SmoothSpeed(*m_player);
    if (_isForceState) return;
    WriteMotion(*m_player);
    WritePosture(m_player->states->current());
}

void PlayerAnimator::ForceStableState(bool isActive) {
    _isForceState = isActive;
    if (isActive) WriteForcedState();
}

void PlayerAnimator::WriteForcedState() {
    animator->SetBool(_names.StableName, false);
    animator->SetBool(_names.isGroundedName, false);
    animator->SetBool(Climbing, false);
    animator->SetFloat(_names.verticalSpeedName, 0);
    // Null clears all four posture flags, and a real state afterwards counts as a change and is
    // written in full.
    WritePosture(nullptr);
}

void PlayerAnimator::SmoothSpeed(Player& player) {
    constexpr float LeastBotSpeed = 0.9F;
    const float push = player.inputs->GetMovementMagnitude();
    // A bot's push of 0.3 becomes 0.9, while a human's stays 0.3. At 0.01 or less both aim for 0.
    const float target = push > 0.01F ? std::clamp(push, _isBot ? LeastBotSpeed : 0, 1.0F) : 0;
    // Closes a share of the gap each frame: with a delta of 0.02 that is a fifth, so from 0
    // towards 1 it goes 0.2, then 0.36.
    _speedIter = Lerp(_speedIter, target, Time().Delta() * 10);
}

void PlayerAnimator::WriteMotion(Player& player) {
    const Vec3 stick = player.inputs->GetMovementDirection();
    const float topSpeed = player.CurrentStats().runningTopSpeed;
    _names.Write(*animator, {.verticalSpeed = player.verticalSpeed(),
                             .isGrounded = player.isGrounded(),
                             .isStable = !player.isSlope(),
                             .height = player.height(),
                             .planarSpeed = topSpeed > 0 ? Length(player.lateralVelocity()) / topSpeed : 0,
                             .stick = stick,
                             .effort = _speedIter});
    animator->SetBool(Climbing, player.IsClimbing());
    if (UseClimbingSpeedMultiplier) {
        // The sign of `stick.z` carries over, so pulling the stick back gives a negative
        // multiplier.
        animator->SetFloat(ClimbingSpeedMultiplierName, player.RuntimeStats.CurrentClimbSpeedMultiplier * stick.z);
    }
}

void PlayerAnimator::WritePosture(const EntityStateBase* state) {
    // `std::exchange` stores the new state and returns the old one, so an unchanged state ends
    // here.
    if (std::exchange(_posedState, state) == state) return;
    animator->SetBool("Swimming", state && state->Is<SwimPlayerState>());
    animator->SetBool("Hanging", state && state->Is<LedgeHangingPlayerState, LedgeClimbingPlayerState,
                                                    PoleClimbingPlayerState, WallDragPlayerState>());
    animator->SetBool("Flying", state && state->Is<GlidingPlayerState, AirDivePlayerState>());
    animator->SetBool("Tumbling", state && state->Is<HurtPlayerState, DiePlayerState>());
}

}  // namespace MOSSGATE::StrideKit
