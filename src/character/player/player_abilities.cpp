/*
 * Starts the player's abilities and handles what it carries. Each ability checks the profile, the
 * body's situation and mostly a button, then changes the state; refused calls do nothing. Air
 * spins and air dashes are counted here and given back by ResetAirMoves. Carrying rests on
 * `m_pickable`, which also bars spins, dives, stomps and backflips.
 */
#include "character/player/player.h"
#include "character/states/player_states.h"

namespace MOSSGATE::StrideKit {

void Player::Spin() {
    const PlayerStats& profile = CurrentStats();
    // With one air spin allowed, the first passes as 0 < 1 and raises the counter to 1; the next
    // is refused until the counter is reset.
    const bool may =
        profile.canSpin && (isGrounded() || profile.canAirSpin) && m_airSpinCounter < profile.allowedAirSpins;
    if (!may || holding() || !inputs->GetSpinDown()) return;
    if (!isGrounded()) ++m_airSpinCounter;
    states->Change<SpinPlayerState>();
    playerEvents.OnSpin.Raise();
}

void Player::AirDive() {
    if (!CurrentStats().canAirDive || isGrounded() || holding() || !inputs->GetAirDiveDown()) return;
    states->Change<AirDivePlayerState>();
    playerEvents.OnAirDive.Raise();
}

void Player::StompAttack() {
    if (!isGrounded() && !holding() && CurrentStats().canStompAttack && inputs->GetStompDown())
        states->Change<StompPlayerState>();
}

void Player::Backflip(float force) {
    if (!CurrentStats().canBackflip || holding()) return;
    // The profile's height is used directly as an upward speed. No button or ground is checked, so
    // the caller decides when a flip is due.
    SetVerticalSpeed(CurrentStats().backflipJumpHeight);
    SetLateralVelocity(-localForward() * force);
    states->Change<BackflipPlayerState>();
    playerEvents.OnBackflip.Raise();
}

void Player::Dash() {
    const PlayerStats& profile = CurrentStats();
    // On the ground a pause limits dashes, in the air a count. Both kinds set the time: after an
    // air dash at 10.0 and a cooldown of 0.5, a ground dash has to wait until past 10.5.
    const bool may = isGrounded()
                         ? profile.canGroundDash && Time().Now() - m_lastDashTime > profile.groundDashCoolDown
                         : profile.canAirDash && static_cast<float>(m_airDashCounter) < profile.allowedAirDashes;
    if (!may || !inputs->GetDashDown()) return;
    if (!isGrounded()) ++m_airDashCounter;
    m_lastDashTime = Time().Now();
    states->Change<DashPlayerState>();
}

void Player::Glide() {
    if (!isGrounded() && inputs->GetGlide() && verticalSpeed() <= 0 && CurrentStats().canGlide)
        states->Change<GlidingPlayerState>();
}

void Player::StartGrind() {
    states->Change<RailGrindPlayerState>();
}

void Player::PickAndThrow() {
    if (!CurrentStats().canPickUp || !inputs->GetPickAndDropDown()) return;
    // Returns, so that the press that throws does not also pick something up.
    if (holding()) return Throw();
    const auto hit = CapsuleCast(Object().Forward(), CurrentStats().pickDistance);
    // The cast's hit decides alone: if it carries no IPickable, nothing is picked up.
    if (IPickable* target = hit ? hit->collider->Object().Find<IPickable>() : nullptr) PickUp(*target);
}

void Player::PickUp(IPickable& target) {
    if (holding() || !(isGrounded() || CurrentStats().canPickUpOnAir)) return;
    m_pickable = target;
    target.PickUp(pickableSlot ? *pickableSlot : Object());
    // If the object goes back to its place by itself, the hands are emptied without Release or
    // OnThrow.
    target.RespawnEvent().Subscribe(m_whileHolding, [this] { RemovePickable(); });
    playerEvents.OnPickUp.Raise();
}

void Player::Throw() {
    if (!holding()) return;
    // The force grows with running speed: 6 times a multiplier of 1.5 gives 9, and standing still
    // gives 0. Release needs the reference, so it comes before RemovePickable.
    m_pickable->Release(Object().Forward(), Length(lateralVelocity()) * CurrentStats().throwVelocityMultiplier);
    RemovePickable();
    playerEvents.OnThrow.Raise();
}

void Player::RemovePickable() {
    m_pickable = nullptr;
    m_whileHolding.Reset();
}

}  // namespace MOSSGATE::StrideKit
