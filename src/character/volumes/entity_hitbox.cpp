/*
 * Deals damage when a character's trigger touches another character, then lets the owner bounce or
 * be pushed back. A contact first goes through the owner and falling checks, and the derived
 * class's hook runs afterwards even if they reject it. Hurting a character causes recoil; breaking
 * an object does not.
 */
#include "character/volumes/entity_hitbox.h"

#include "character/geometry/game_tags.h"
#include "character/player/player_contracts.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void EntityHitbox::Describe(Fields& fields) {
    fields("breakObjects", breakObjects);
    fields("onlyDamageOnFall", onlyDamageOnFall);
    fields("damage", damage);
    fields("rebound", rebound);
    fields("reboundMinForce", reboundMinForce);
    fields("reboundMaxForce", reboundMaxForce);
    fields.Check("reboundMaxForce", reboundMaxForce >= reboundMinForce, "must not be below the least");
    fields("pushBack", pushBack);
    fields("pushBackMinMagnitude", pushBackMinMagnitude);
    fields("pushBackMaxMagnitude", pushBackMaxMagnitude);
    fields.Check("pushBackMaxMagnitude", pushBackMaxMagnitude >= pushBackMinMagnitude, "must not be below the least");
    fields("m_entity", m_entity);
}

void EntityHitbox::OnStart() {
    Object().SetTag(GameTags::Hitbox);
    if (!m_entity) m_entity = Object().FindInParents<Entity>();
    Object().Get<Collider>().SetTrigger(true);
}

void EntityHitbox::OnTriggerEnter(Collider& other) {
    HandleCollision(other);
    HandleCustomCollision(other);
}

void EntityHitbox::HandleCollision(Collider& other) {
    if (&other.Object() == &m_entity->Object()) return;
    // With the flag set, the owner does harm only while airborne and not rising.
    if (onlyDamageOnFall && (m_entity->isGrounded() || m_entity->verticalSpeed() > 0)) return;

    if (Entity* victim = other.Object().Find<Entity>()) {
        victim->ApplyDamage(damage, Object().Position());
        Recoil();
    } else if (IBreakable* breakable = breakObjects ? other.Object().Find<IBreakable>() : nullptr) {
        breakable->Break();
    }
}

void EntityHitbox::Recoil() {
    // With the default limits, falling at 15 gives 15 upwards, falling at 4 is raised to 10, and
    // falling at 40 is cut to 25.
    if (rebound) m_entity->SetVerticalSpeed(std::clamp(-m_entity->verticalSpeed(), reboundMinForce, reboundMaxForce));
    if (pushBack) {
        // The push goes against the owner's facing, not its motion, and even a standing owner
        // leaves at the least speed.
        const float speed = std::clamp(Length(m_entity->lateralVelocity()), pushBackMinMagnitude, pushBackMaxMagnitude);
        m_entity->SetLateralVelocity(-m_entity->localForward() * speed);
    }
}

}  // namespace MOSSGATE::StrideKit
