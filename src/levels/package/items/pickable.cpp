/*
 * Moves a rigid body between two states, free under physics and held in a slot, with `SetHeld`
 * switching all that differs. `PickUp` and `Release` ignore calls that do not fit the state, while
 * `Respawn` works from either. `OnStart` has to record the pose, parent and interpolation before
 * the first of them.
 */
#include "levels/package/items/pickable.h"

#include "levels/package/enemy/enemy.h"

namespace MOSSGATE::StrideKit {

void Pickable::Describe(Fields& fields) {
    fields("offset", offset);
    fields("releaseOffset", releaseOffset);
    fields("autoRespawn", autoRespawn);
    fields("respawnOnHitHazards", respawnOnHitHazards);
    fields("respawnHeightLimit", respawnHeightLimit);
    fields("attackEnemies", attackEnemies);
    fields("damage", damage);
    fields("minDamageSpeed", minDamageSpeed);
    fields("onPicked", onPicked);
    fields("onReleased", onReleased);
    fields("onRespawn", onRespawn);
}

void Pickable::OnStart() {
    m_initialPose = Object().LocalPose();
    m_initialParent = Object().Parent();
    m_interpolation = Body().GetSettings().interpolation;
}

void Pickable::Update() {
    if (autoRespawn && Object().Position().y <= respawnHeightLimit) Respawn();
}

void Pickable::OnEntityContact(Entity& entity) {
    // The speed must exceed the limit: at exactly 5, the default, an enemy takes no damage.
    if (attackEnemies && dynamic_cast<Enemy*>(&entity) && Length(Body().Velocity()) > minDamageSpeed) {
        entity.ApplyDamage(damage, Object().Position());
    }
}

void Pickable::SetHeld(bool isHeld) {
    m_beingHold = isHeld;
    Body().SetKinematic(isHeld);
    // Interpolation would make a carried body trail behind its slot; its own setting returns with
    // its freedom.
    Body().Configure().interpolation = isHeld ? Interpolation::None : m_interpolation;
    Object().Get<Collider>().SetTrigger(isHeld);
}

void Pickable::PickUp(SceneObject& slot) {
    if (m_beingHold) return;
    SetHeld(true);
    Object().SetParent(&slot);
    // The pose is relative to the slot, so the parent is set first.
    Object().SetLocalPose({offset, Quat(), Object().LocalScale()});
    onPicked.Raise();
}

void Pickable::Release(Vec3 direction, float force) {
    if (!m_beingHold) return;
    Object().SetParent(m_initialParent.Get());
    // Moved while still a trigger, because a collider turned solid inside the thrower would be
    // pushed out.
    Object().Translate(direction * releaseOffset);
    SetHeld(false);
    // Comes after `SetHeld`, as a kinematic body is not driven by its velocity.
    Body().SetVelocity(direction * force);
    onReleased.Raise();
}

void Pickable::Respawn() {
    Object().SetParent(m_initialParent.Get());
    Object().SetLocalPose(m_initialPose);
    // Also frees a held body, but without `onReleased`, so a holder has to follow `RespawnEvent`.
    SetHeld(false);
    Body().SetVelocity(Vec3(0));
    Body().SetAngularVelocity(Vec3(0));
    onRespawn.Raise();
}

void Pickable::EvaluateHazardRespawn(const Collider& other) {
    if (autoRespawn && respawnOnHitHazards && GameTags::IsHazard(other)) Respawn();
}

}  // namespace MOSSGATE::StrideKit
