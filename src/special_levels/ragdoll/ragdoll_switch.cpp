/*
 * Takes a character from standing to ragdoll and back. A trigger starts the ragdoll, the physics
 * steps count its time, and the late update lets the subclass follow the bones. It ends when the
 * time runs out, when ResetRagdoll is called or when the dead zone reports an entry, and these
 * paths meet in ResetBody. _needToUpdate marks a running ragdoll and guards its start, its steps
 * and its end. OnCreate has to run first, since it records the rest poses and the root offset that
 * ResetBody uses.
 */
#include "special_levels/ragdoll/ragdoll_switch.h"

#include "character/player/player.h"
#include "character/states/player_states.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace Cragspire::Levels::Rope {

using MOSSGATE::StrideKit::Player;

void RagdollEnableOnTriggerBase::Describe(Fields& fields) {
    fields.Required("_ragdollRig", _ragdollRig);
    fields.Required("_deadZone", _deadZone);
    fields("_dropForce", _dropForce);
    fields("_timeToDisableRagdoll", _timeToDisableRagdoll);
    fields("_componentsToDisable", _componentsToDisable);
    fields("_objectsToDisable", _objectsToDisable);
    fields.Required("_mainBody", _mainBody);
    fields.Required("_skinBody", _skinBody);
    fields.Operation("ResetRagdoll", this, &RagdollEnableOnTriggerBase::ResetRagdoll);
}

void RagdollEnableOnTriggerBase::OnCreate() {
    _ragdollRig->DisableRagdoll();
    _ragdollRig->StabiliseJoints();
    // ResetBody pairs these poses with Rigidbodies() by index, so the order of that list must not
    // change in between.
    for (const Ref<Rigidbody>& bone : _ragdollRig->Rigidbodies()) _restPoses.push_back(bone->Object().LocalPose());
    _mainToSkinOffset = _mainBody->Position() - _skinBody->Position();
    _deadZone->OnZoneEnter.Subscribe(this, [this] {
        if (_needToUpdate) OnDeadZoneEnter();
    });
    InternalInit();
}

void RagdollEnableOnTriggerBase::OnTriggerEnter(Collider& other) {
    // A second hit during a ragdoll is ignored: it neither throws the body again nor restarts the
    // clock.
    if (!_needToUpdate && other.Object().Find<RagdollTrigger>()) SetRagdoll();
}

void RagdollEnableOnTriggerBase::SetRagdoll() {
    _iterator = 0;
    _needToUpdate = true;
    SetStandingPartsOn(false);
    _ragdollRig->EnableRagdoll();
    _ragdollRig->AddForce(Axis::Right, 5 * _dropForce, ForceMode::VelocityChange);
    // Or it would get up in the middle of the run or the jump that it was in.
    auto& character = _mainBody->Get<Player>();
    character.velocity = Vec3(0);
    character.states->Change<MOSSGATE::StrideKit::IdlePlayerState>();
    InternalSetRagdoll();
}

void RagdollEnableOnTriggerBase::FixedUpdate() {
    if (!_needToUpdate) return;
    if (_iterator >= _timeToDisableRagdoll) return ResetRagdoll();
    _iterator += Time().Delta();
}

void RagdollEnableOnTriggerBase::LateUpdate() {
    if (_needToUpdate) InternalStep();
}

void RagdollEnableOnTriggerBase::ResetRagdoll() {
    if (!_needToUpdate) return;
    ResetBody();
    InternalResetRagdoll();
}

void RagdollEnableOnTriggerBase::ResetBody() {
    _needToUpdate = false;
    // The bones' colliders go first, or the floor under the body would be found on top of its own hips.
    _ragdollRig->DisableRagdoll();
    // The root is placed before the rest poses return, since StandingPosition starts from where
    // the skin body has come to lie.
    _mainBody->SetPosition(StandingPosition());
    for (size_t i = 0; i < _restPoses.size(); ++i) _ragdollRig->Rigidbodies()[i]->Object().SetLocalPose(_restPoses[i]);
    SetStandingPartsOn(true);
}

/// Lying hips are lower than standing ones, so the offset alone would put the legs through the floor.
Vec3 RagdollEnableOnTriggerBase::StandingPosition() const {
    Vec3 position = _skinBody->Position() + _mainToSkinOffset;
    const float halfHeight = _mainBody->Get<Player>().height() / 2;
    const auto floor = Shared<Physics>().Raycast(position, -Axis::Up, halfHeight, {.ignored = _mainBody.Get()});
    // With a half height of 1, a position at 0.3 and a floor at 0, the ray hits and the root is
    // raised to 1. With no floor within half a height the position stays as it is.
    if (floor) position.y = floor->point.y + halfHeight;
    return position;
}

void RagdollEnableOnTriggerBase::SetStandingPartsOn(bool isOn) const {
    for (const Ref<Component>& component : _componentsToDisable) component->SetEnabled(isOn);
    for (const Ref<SceneObject>& object : _objectsToDisable) object->SetActive(isOn);
}

void RagdollZoneSensor::Describe(Fields& fields) {
    fields.Required("_ragdollZoneSensor", _ragdollZoneSensor);
}

void RagdollZoneSensor::OnTriggerStay(Collider& other) {
    // The stay event repeats while the contact lasts, so the count keeps returning to zero and the
    // full time runs only after leaving the zone.
    if (other.Object().Find<RagdollAlwaysZone>()) _ragdollZoneSensor->ResetTimer();
}

}  // namespace Cragspire::Levels::Rope
