/*
 * Changes how the player moves while a power-up is on: jump, run or flight. Keys and pickups lead
 * to a switch-on, where ApplyEffects saves the values it replaces or selects a stats profile, and
 * RemoveEffects puts them back. The power-ups share one Player, so the order of saving, switching
 * off a rival and restoring decides what is left behind. The speed pickup works through the
 * player's BonusHolder.
 */
#include "economy/power_ups/movement_bonuses.h"

#include "character/cameras/camera_3d.h"
#include "character/presentation/player_animator.h"
#include "character/states/player_states.h"
#include "core/extensions/collider_extensions.h"
#include "economy/power_ups/bonus_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::Bonus {
namespace {

constexpr int DefaultStats = 0;
constexpr int CarpetStats = 1;
constexpr int SpeedStats = 2;
constexpr float DefaultPlayerRadius = 0.2F;
constexpr float CarpetPlayerRadius = 1.2F;
// So high that a run ends almost at once: 10 m/s is gone in 0.01 s.
constexpr float DeadStop = 1000;  ///< A deceleration, m/s².

/// Super jump and speed both save and restore the jump height, so neither may start on top of the other.
template <class Rival>
void SwitchOffRival(const Component& bonus) {
    if (const BonusHolder* holder = bonus.Object().FindInParents<BonusHolder>()) holder->DeactivateBonus<Rival>();
}

/// The power-up that replaces this one has already chosen its own profile.
void LeaveProfile(Player& player, int profile) {
    // Say speed leaves with profile 2: if the index is still 2 it goes back to 0, but if the
    // carpet has set 1, that stays.
    if (player.stats->CurrentIndex() == profile) player.stats->Change(DefaultStats);
    player.Decelerate(DeadStop);
}

void SetLocalHeight(SceneObject& object, float height) {
    object.SetLocalPosition({object.LocalPosition().x, height, object.LocalPosition().z});
}

}  // namespace

void SuperJumpBonus::Describe(Fields& fields) {
    Bonus::Describe(fields);
    fields.Required("_bonusJumpHeight", _bonusJumpHeight);
    fields.Required("_bonusFallGravity", _bonusFallGravity);
    fields.Required("_coilTransform", _coilTransform);
    fields("_activeTimeInSeconds", _activeTimeInSeconds);
    fields("_cooldownTimeInSeconds", _cooldownTimeInSeconds);
}

void SuperJumpBonus::SetView(UI::IBonusView& view) {
    Bonus::SetView(view);
    view.ShowTutor(true);
}

void SuperJumpBonus::OnBuyItem() {
    if (!_bonusView) return;
    _bonusView->ShowTutor(false);
    if (IsActive()) _bonusView->SetButtonActive(/*needTimer=*/false, /*buttonActive=*/true);
}

void SuperJumpBonus::Disable() {
    Bonus::Disable();
    // Comes after the base call, since a switch-off through RemoveEffects records a new cooldown
    // that would otherwise remain.
    _cooldownTime = 0;
}

void SuperJumpBonus::Update() {
    if (HearsKeys() && GetPlayer().inputs->GetSuperJump()) Activate();
}

void SuperJumpBonus::ApplyEffects() {
    // Must come before the height is saved. With an ordinary height of 5 and a speed bonus of 8,
    // saving first would keep 8 and later restore it as the ordinary one.
    SwitchOffRival<SpeedBonus>(*this);
    _cooldownTime = 0;
    _activeTime = _activeTimeInSeconds;
    Player& player = GetPlayer();
    _previousJumpHeight = std::exchange(player.JumpHeight, _bonusJumpHeight);
    _previousFallGravity = std::exchange(player.FallGravity, _bonusFallGravity);
    // Rising takes the bonus fall gravity too; the old value has its own field because the two may
    // normally differ.
    _previousUpGravity = std::exchange(player.UpGravity, _bonusFallGravity);
    _coilTransform->SetActive(true);
}

void SuperJumpBonus::RemoveEffects() {
    Player& player = GetPlayer();
    player.JumpHeight = _previousJumpHeight;
    player.FallGravity = _previousFallGravity;
    player.UpGravity = _previousUpGravity;
    _coilTransform->SetActive(false);
    _cooldownTime = _cooldownTimeInSeconds;
}

void SpeedBonus::Describe(Fields& fields) {
    Bonus::Describe(fields);
    fields.Required("_jumpBonus", _jumpBonus);
    fields.Required("_bonusParticles", _bonusParticles);
}

void SpeedBonus::ApplyEffects() {
    SwitchOffRival<SuperJumpBonus>(*this);
    _previousJumpHeight = std::exchange(GetPlayer().JumpHeight, _jumpBonus);
    GetPlayer().stats->Change(SpeedStats);
    _bonusParticles->SetActive(true);
}

void SpeedBonus::RemoveEffects() {
    LeaveProfile(GetPlayer(), SpeedStats);
    GetPlayer().JumpHeight = _previousJumpHeight;
    _bonusParticles->SetActive(false);
}

void CarpetBonus::Describe(Fields& fields) {
    Bonus::Describe(fields);
    fields.Required("_carpetTransform", _carpetTransform);
    fields.Required("_playerVisual", _playerVisual);
    fields("_movementRange", _movementRange);
    fields("_animationSpeed", _animationSpeed);
}

void CarpetBonus::Update() {
    if (HearsKeys() && GetPlayer().inputs->GetCarpetActive()) Activate();
}

void CarpetBonus::LateUpdate() {
    if (!IsActive()) return;
    _currentTime += Time().Delta() * _animationSpeed;
    // The sine runs from -1 to 1, so a range of 1 moves both by up to a metre each way; at 1
    // radian a second a full cycle takes about 6.28 s.
    SetBob(std::sin(_currentTime) * _movementRange);
}

void CarpetBonus::SetBob(float offset) const {
    SetLocalHeight(*_carpetTransform, _carpetHeight + offset);
    SetLocalHeight(*_playerVisual, _playerHeight + offset);
}

void CarpetBonus::ApplyEffects() {
    // The sine of 0 is 0, so the bob starts from the resting heights read next, without a jump.
    _currentTime = 0;
    _carpetHeight = _carpetTransform->LocalPosition().y;
    _playerHeight = _playerVisual->LocalPosition().y;

    Player& player = GetPlayer();
    player.states->Change<IdlePlayerState>();
    player.stats->Change(CarpetStats);
    player.ExitMovingPlatform();
    SetFlying(true);
}

void CarpetBonus::RemoveEffects() {
    SetFlying(false);
    LeaveProfile(GetPlayer(), CarpetStats);
    GetPlayer().ResetRotation();
    // Back to the resting heights; otherwise the next switch-on would read a bobbing height as the
    // resting one and the carpet would drift.
    SetBob(0);
}

// Sets both directions from one flag, so what flight changes here is undone by the same call with
// false.
void CarpetBonus::SetFlying(bool isFlying) {
    Player& player = GetPlayer();
    player.IsNoclip = isFlying;
    player.CanLadgeClimbing = !isFlying;
    player.inputs->SetRunState(!isFlying);
    player.Object().Get<PlayerAnimator>().ForceStableState(isFlying);
    _carpetTransform->SetActive(isFlying);

    EntityController& controller = *player.controller;
    controller.radius = isFlying ? CarpetPlayerRadius : DefaultPlayerRadius;
    isFlying ? controller.SetCollisionAdvance(true) : controller.SetCollisionNormal(true);
    // Follows the radius write so that the collider takes the new size.
    controller.RefreshCollider();
    if (auto* camera = World::Current().Find<Camera3D>(Include::Inactive)) camera->IgnoreRotation = isFlying;
}

void SpeedTrigger::Describe(Fields& fields) {
    fields.Required("_baseObject", _baseObject);
}

void SpeedTrigger::OnTriggerEnter(Collider& other) {
    const BonusHolder* holder = IsPlayer(other) ? other.Object().FindInChildren<BonusHolder>() : nullptr;
    if (!holder) return;
    holder->SetActive<SuperJumpBonus>(false);
    holder->ActivateBonus<SpeedBonus>();
    // Reached only with a holder, so other objects and a player without one leave the pickup in
    // place.
    _baseObject->Destroy();
}

}  // namespace Cragspire::Bonus
