/*
 * Gives an enemy its sight, its health and its touch, and reports each change through
 * `enemyEvents`. Sight is checked on every update and keeps its result in `player`; touches arrive
 * as trigger callbacks, and blows through ApplyDamage. Death switches the controller off until
 * Revive. Build has to come first, because the rest reads `stats` and `health` without testing
 * them.
 */
#include "levels/package/enemy/enemy.h"

#include <array>

#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {

void EnemyEvents::Describe(Fields& fields) {
    fields("OnPlayerSpotted", OnPlayerSpotted);
    fields("OnPlayerScaped", OnPlayerScaped);
    fields("OnPlayerContact", OnPlayerContact);
    fields("OnDamage", OnDamage);
    fields("OnDie", OnDie);
    fields("OnRevive", OnRevive);
}

void EnemyStats::Describe(Fields& fields) {
    fields("gravity", gravity);
    fields("snapForce", snapForce);
    fields("rotationSpeed", rotationSpeed);
    fields("deceleration", deceleration);
    fields("friction", friction);
    fields("turningDrag", turningDrag);
    fields("contactPushback", contactPushback);
    fields("contactDamage", contactDamage);
    fields("contactPushBackForce", contactPushBackForce);
    fields("contactSteppingTolerance", contactSteppingTolerance);
    fields("spotRange", spotRange);
    fields("viewRange", viewRange);
    fields("followAcceleration", followAcceleration);
    fields("followTopSpeed", followTopSpeed);
    fields("faceWaypoint", faceWaypoint);
    fields("waypointMinDistance", waypointMinDistance);
    fields("waypointAcceleration", waypointAcceleration);
    fields("waypointTopSpeed", waypointTopSpeed);
}

void EnemyStateManager::Describe(Fields& fields) {
    EntityStateManager::Describe(fields);
    fields.Operation("Change", [this](int to) { Change(to); });
}

void Enemy::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields("enemyEvents", enemyEvents);
    fields.Operation("Revive", this, &Enemy::Revive);
}

void Enemy::Build() {
    Entity::Build();
    Object().SetTag(GameTags::Enemy);
    stats = Object().Get<EnemyStatsManager>();
    waypoints = Object().Find<WaypointManager>();
    health = Object().Get<Health>();
}

void Enemy::ApplyDamage(int amount, Vec3 /*origin*/) {
    // A dead or recovering enemy ignores blows, so one death raises OnDie only once.
    if (health->isEmpty() || health->recovering()) return;
    health->Damage(amount);
    enemyEvents.OnDamage.Raise();
    // Read again after OnDamage, so the listeners of that event have already run when death is
    // decided.
    if (!health->isEmpty()) return;
    controller->SetEnabled(false);
    enemyEvents.OnDie.Raise();
}

void Enemy::Revive() {
    // Only a dead enemy is revived. The event comes last, so that its listeners find the health
    // and the controller restored.
    if (!health->isEmpty()) return;
    health->ResetHealth();
    controller->SetEnabled(true);
    enemyEvents.OnRevive.Raise();
}

void Enemy::HandleSight() {
    if (!player) {
        player = FindPlayerInSight();
        if (player) enemyEvents.OnPlayerSpotted.Raise();
    } else if (!player->isAlive() || Distance(position(), player->position()) > CurrentStats().viewRange) {
        player = nullptr;
        enemyEvents.OnPlayerScaped.Raise();
    }
}

Player* Enemy::FindPlayerInSight() const {
    std::array<Collider*, 1024> buffer;
    for (const Collider* other :
         Shared<Physics>().OverlapSphere(position(), CurrentStats().spotRange, buffer, {.hitTriggers = true})) {
        // The first living player in the order of the query is taken, which need not be the
        // nearest. `health` is tested before isAlive, so a player that has none yet is passed
        // over.
        if (Player* found = PlayerOf(*other); found && found->health && found->isAlive()) return found;
    }
    return nullptr;
}

void Enemy::OnTriggerEnter(Collider& other) {
    Player* victim = PlayerOf(other);
    if (victim && !health->isEmpty() && !ComesFromAbove(*victim)) ContactAttack(*victim);
}

/// The enemy's whole round top counts, since a falling body is well inside it by the time that the touch is reported.
bool Enemy::ComesFromAbove(const Player& other) const {
    // With a radius of 0.5 and the tolerance of 0.1, the tested point lies 0.6 above the player's
    // step position. A grounded player never counts as coming from above.
    const Vec3 point = other.stepPosition() + Object().Up() * (radius() + CurrentStats().contactSteppingTolerance);
    return !other.isGrounded() && BoundsHelper::IsBelowPoint(controller->collider(), point);
}

void Enemy::ContactAttack(Player& victim) {
    // The recoil replaces the lateral velocity and runs against the enemy's own facing, whichever
    // side the player is on.
    if (CurrentStats().contactPushback) SetLateralVelocity(-localForward() * CurrentStats().contactPushBackForce);
    victim.ApplyDamage(CurrentStats().contactDamage, Object().Position());
    enemyEvents.OnPlayerContact.Raise();
}

}  // namespace MOSSGATE::StrideKit
