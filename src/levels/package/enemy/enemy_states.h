#pragma once

#include "levels/package/enemy/enemy.h"

// None of these leaves by itself: content changes the state on the enemy's events.
namespace MOSSGATE::StrideKit {

using EnemyState = EntityState<Enemy>;

/// Stands still.
class IdleEnemyState final : public EnemyState {
    void OnStep(Enemy& enemy) override;
};

/// Walks from waypoint to waypoint.
class WaypointEnemyState final : public EnemyState {
    void OnStep(Enemy& enemy) override;
};

/// Runs at the player that it has spotted.
class FollowEnemyState final : public EnemyState {
    void OnStep(Enemy& enemy) override;
};

}  // namespace MOSSGATE::StrideKit
