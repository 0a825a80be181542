#pragma once

#include "character/entity/entity_stats.h"
#include "character/platforms/waypoint_manager.h"
#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

struct EnemyEvents {
    Event<> OnPlayerSpotted;
    Event<> OnPlayerScaped;
    Event<> OnPlayerContact;
    Event<> OnDamage;
    Event<> OnDie;
    Event<> OnRevive;

    void Describe(Fields& fields);
};

/// How an enemy moves, sees and hurts. Lengths are metres and times seconds.
class EnemyStats final : public EntityStats {
public:
    float gravity = 35;
    float snapForce = 15;
    float rotationSpeed = 970;  ///< Degrees a second.
    float deceleration = 28;
    float friction = 16;
    float turningDrag = 28;
    bool contactPushback = true;
    int contactDamage = 1;
    float contactPushBackForce = 18;  ///< The speed at which it recoils.
    float contactSteppingTolerance = 0.1F;
    float spotRange = 5;
    float viewRange = 8;  ///< Under `spotRange` it would spot and lose a player by turns.
    float followAcceleration = 10;
    float followTopSpeed = 4;
    bool faceWaypoint = true;
    float waypointMinDistance = 0.5F;
    float waypointAcceleration = 10;
    float waypointTopSpeed = 2;

    void Describe(Fields& fields) override;
};

class EnemyStatsManager final : public EntityStatsManager<EnemyStats> {};

/// Lets the listeners of an enemy's events choose its state, by its place in the list.
class EnemyStateManager final : public EntityStateManager {
public:
    void Describe(Fields& fields) override;
};

/// A walker that spots players, hurts them on a touch and can be stamped on.
class Enemy final : public Entity {
public:
    EnemyEvents enemyEvents;
    Ref<Player> player;  ///< The one that it has spotted.

    // Set by `Build`.
    Ref<EnemyStatsManager> stats;
    Ref<WaypointManager> waypoints;
    Ref<Health> health;

    void Describe(Fields& fields) override;
    void OnCreate() override { Build(); }
    void OnTriggerEnter(Collider& other) override;

    void Build() override;
    const EnemyStats& CurrentStats() const { return stats->current(); }
    void ApplyDamage(int amount, Vec3 origin) override;
    void Revive();

    void Accelerate(Vec3 direction, float acceleration, float topSpeed) {
        Entity::Accelerate(direction, CurrentStats().turningDrag, acceleration, topSpeed);
    }
    void Decelerate() { Entity::Decelerate(CurrentStats().deceleration); }
    void Friction() { Entity::Decelerate(CurrentStats().friction); }
    void Gravity() { Entity::Gravity(CurrentStats().gravity); }
    void SnapToGround() { Entity::SnapToGround(CurrentStats().snapForce); }
    void FaceDirectionSmooth(Vec3 direction) { FaceDirection(direction, CurrentStats().rotationSpeed); }
    /// The level part of the way to `point`, in `Space::Self`.
    Vec3 WayTo(Vec3 point) const { return Horizontal(ToSelf(point - position())); }

private:
    void OnUpdate() override { HandleSight(); }
    void HandleSight();
    Player* FindPlayerInSight() const;
    void ContactAttack(Player& victim);
    bool ComesFromAbove(const Player& other) const;
};

}  // namespace MOSSGATE::StrideKit
