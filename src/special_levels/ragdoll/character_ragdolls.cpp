/*
 * Gives the player and the bot their own share of a ragdoll whose start, timing and end the base
 * class decides, through the hooks overridden here. The player loses all controls but looking and
 * one bonus, and the followed object is moved to the bones in each frame until the ragdoll ends.
 * The bot has its behaviour stopped and is put into idle. Each reset hook switches back on what
 * its set hook switched off.
 */
#include "special_levels/ragdoll/character_ragdolls.h"

#include "bots/brain/bot_behaviour.h"
#include "bots/brain/bot_states.h"
#include "core/settings/sound_holder.h"
#include "economy/power_ups/bonus_holder.h"
#include "economy/power_ups/movement_bonuses.h"
#include "engine/content/fields.h"

namespace Cragspire::Levels::Rope {

void PlayerRagdollEnableOnTrigger::Describe(Fields& fields) {
    RagdollEnableOnTriggerBase::Describe(fields);
    fields("_hitSound", _hitSound);
    fields.Required("_playerView", _playerView);
    fields("_followTransform", _followTransform);
    fields.Inject(_playerInput);
}

void PlayerRagdollEnableOnTrigger::InternalInit() {
    // The local offset is kept because InternalStep overwrites the position in world space;
    // RestorePlayer puts it back.
    if (_followTransform) _initOffsetFollow = _followTransform->LocalPosition();
}

void PlayerRagdollEnableOnTrigger::InternalSetRagdoll() {
    _playerView->Bonuses().SetActive<Bonus::CarpetBonus>(false);
    _playerInput->Gameplay.Disable();
    // Look is enabled after the whole map is disabled, which would otherwise switch it off again.
    _playerInput->Gameplay.Look.Enable();
    Settings::SoundHolder::PlayOneShot(_hitSound);
}

void PlayerRagdollEnableOnTrigger::InternalStep() {
    if (_followTransform) _followTransform->SetPosition(SkinBody().Position());
}

void PlayerRagdollEnableOnTrigger::InternalResetRagdoll() {
    RestorePlayer();
    _playerInput->Gameplay.Enable();
}

void PlayerRagdollEnableOnTrigger::OnDeadZoneEnter() {
    ResetBody();
    RestorePlayer();
}

void PlayerRagdollEnableOnTrigger::RestorePlayer() const {
    if (_followTransform) _followTransform->SetLocalPosition(_initOffsetFollow);
    _playerView->Bonuses().SetActive<Bonus::CarpetBonus>(true);
}

void BotRagdollEnableOnTrigger::Describe(Fields& fields) {
    RagdollEnableOnTriggerBase::Describe(fields);
    fields.Required("_animationDisabler", _animationDisabler);
}

void BotRagdollEnableOnTrigger::InternalSetRagdoll() {
    _animationDisabler->SetEnabled(false);
    _bot->Get<BotSystem::BotBehaviour>().Stop();
    _bot->States().EnterIn<BotSystem::IdleState>();
}

void BotRagdollEnableOnTrigger::InternalResetRagdoll() {
    _animationDisabler->SetEnabled(true);
    _bot->Get<BotSystem::BotBehaviour>().Run();
}

}  // namespace Cragspire::Levels::Rope
