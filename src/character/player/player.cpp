/*
 * Sets the player up, places it, hurts it and takes it in and out of water. Build fetches the
 * components and hooks the landing events; the jump and gravity numbers follow a frame after
 * OnStart. Respawn, ApplyDamage and EnterWater meet in shared state: the health, the state machine
 * and `m_onWater`, which decides whether a blow launches the body. OnTriggerStay and OnTriggerExit
 * keep that flag up to date.
 */
#include "character/player/player.h"

#include "character/gravity/gravity_helper.h"
#include "character/states/player_states.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void Player::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields("playerEvents", playerEvents);
    fields("pickableSlot", pickableSlot);
    fields("skin", skin);
    fields.Operation("Die", this, &Player::Die);
}

void Player::OnCreate() {
    _superJumpBonus = Object().FindInChildren<ISuperJump>(Include::Inactive);
}

void Player::OnStart() {
    m_owesLocalStats = true;
    StartRoutine(InitializeLocalStatsNextFrame());
}

void Player::OnEnable() {
    // A respawn in the first frame ends the routine before it has done its work.
    if (m_owesLocalStats) InitializeLocalStats();
}

Task<> Player::InitializeLocalStatsNextFrame() {
    co_await NextFrame();
    if (m_owesLocalStats) InitializeLocalStats();
}

void Player::InitializeLocalStats() {
    const PlayerStats& profile = Object().Get<PlayerStatsManager>().current();
    JumpHeight = profile.maxJumpHeight;
    FallGravity = profile.fallGravity;
    UpGravity = profile.gravity;
    // Cleared so that the copy is made once per start; a later OnEnable would otherwise write over
    // what power-ups have put in these fields.
    m_owesLocalStats = false;
}

void Player::Build() {
    Entity::Build();
    inputs = Object().Get<PlayerInputManager>();
    stats = Object().Get<PlayerStatsManager>();
    health = Object().Get<Health>();
    Object().SetTag(GameTags::Player);
    SetRespawn(Object().Position(), Object().Rotation());
    if (skin) m_skinInitialPose = skin->LocalPose();

    // Drops the subscriptions of an earlier Build, or a second one would run the handlers twice.
    m_build.Reset();
    entityEvents.OnGroundEnter.Subscribe(m_build, [this] { ResetAirMoves(); });
    entityEvents.OnRailsEnter.Subscribe(m_build, [this] {
        ResetAirMoves();
        StartGrind();
    });
    OnTeleport.Raise(Object().Position(), Object().Rotation());
}

bool Player::canStandUp() const {
    // Uses the full standing height even while crouched: with a height of 2, a radius of 0.5 and a
    // skin of 0.05 the cast goes 1 + 0.5 - 0.05 = 1.45 upwards.
    return !SphereCast(Object().Up(), originalHeight() / 2 + radius() - controller->skinWidth);
}

// The changes are made while the object is off, so listeners of OnTeleport run before it is active
// again. Switching it on leads to OnEnable, which makes the copy of the profile's numbers if that
// is still owed.
void Player::Respawn(Vec3 at, Quat rotation) {
    Object().SetActive(false);
    gravityField = nullptr;
    velocity = Vec3(0);
    multipliers = {};
    ExitWater();
    ExitMovingPlatform();
    if (health) health->ResetHealth();
    if (states) states->Change<IdlePlayerState>();
    SetPositionAndRotation(at, rotation);
    Object().SetActive(true);
}

void Player::SetPositionAndRotation(Vec3 at, Quat rotation) {
    Object().SetPositionAndRotation(at, rotation);
    // Without this the jump to the new place would count as movement in the next frame.
    ForgetLastPosition();
    OnTeleport.Raise(at, rotation);
}

void Player::ApplyDamage(int amount, Vec3 origin) {
    if (!health || health->isEmpty() || health->recovering()) return;
    health->Damage(amount);
    // It must turn towards the origin first, because the push goes along its own backward axis: a
    // blow from the north makes it face north and slide south.
    FaceDirection(Normalized(ProjectOnPlane(origin - position(), Object().Up())), Space::World);
    SetLateralVelocity(-localForward() * CurrentStats().hurtBackwardsForce);
    // A swimmer gets the backward push but no upward one, and keeps its state.
    if (!m_onWater) {
        SetVerticalSpeed(CurrentStats().hurtUpwardForce);
        states->Change<HurtPlayerState>();
    }
    playerEvents.OnHurt.Raise();
    // The last blow raises OnHurt as well, and a carried object is let go before OnDie.
    if (health->isEmpty()) {
        Throw();
        playerEvents.OnDie.Raise();
    }
}

void Player::Die() {
    health->Set(0);
    playerEvents.OnDie.Raise();
}

bool Player::EvaluateLanding(const RaycastHit& hit) const {
    return Entity::EvaluateLanding(hit) && !hit.collider->Object().HasTag(GameTags::Spring);
}

// In these states the body keeps the field it has: CanChangeToGravityField turns down a new one,
// and UpdateGravityField leaves the present one alone.
bool Player::IgnoreGravityFieldChanges() const {
    return states->IsCurrentOfType<PoleClimbingPlayerState, LedgeHangingPlayerState, LedgeClimbingPlayerState,
                                   SwimPlayerState>();
}

bool Player::CanChangeToGravityField(const GravityField& field) const {
    return Entity::CanChangeToGravityField(field) && !IgnoreGravityFieldChanges();
}

void Player::UpdateGravityField() {
    if (gravityField && !IgnoreGravityFieldChanges()) Entity::UpdateGravityField();
}

void Player::OnTriggerStay(Collider& other) {
    constexpr float k_waterExitOffset = 0.25F;  // Metres; without it a floating body would leave and enter by turns.
    if (!states || !other.Object().HasTag(GameTags::VolumeWater)) return;
    if (!m_onWater) {
        // Entering and leaving test different points. With a level surface at height 10, a swimmer
        // at 10.2 is tested at 9.95 and stays in; at 10.3 it is tested at 10.05 and leaves.
        if (GravityHelper::IsPointInsideField(&other, unsizedPosition())) EnterWater(other);
    } else if (!GravityHelper::IsPointInsideField(&other, position() - Object().Up() * k_waterExitOffset)) {
        ExitWater();
    }
}

void Player::OnTriggerExit(Collider& other) {
    // ExitWater lowers the flag and nothing else: `water()` still gives the last volume, and the
    // state is not changed here.
    if (other.Object().HasTag(GameTags::VolumeWater)) ExitWater();
}

void Player::EnterWater(Collider& volume) {
    if (m_onWater || health->isEmpty()) return;
    // Hands are emptied before the swim, and the flag and the volume are set before the state
    // changes, so that code run by the change can read them.
    Throw();
    m_onWater = true;
    m_water = volume;
    states->Change<SwimPlayerState>();
}

void Player::OffsetSkin(Vec3 offset) {
    if (skin) skin->SetLocalPosition(skin->LocalPosition() + offset);
}

void Player::SetSkinParent(SceneObject& parent) {
    if (skin) skin->SetParent(&parent);
}

void Player::ResetSkinParent() {
    if (!skin) return;
    // The saved pose is local, so the parent has to be back first. Restoring it also wipes out any
    // OffsetSkin.
    skin->SetParent(&Object());
    skin->SetLocalPose(m_skinInitialPose);
}

}  // namespace MOSSGATE::StrideKit
