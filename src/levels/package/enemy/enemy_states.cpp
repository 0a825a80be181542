/*
 * Moves an enemy by one step for the state that it is in. Gravity and the snap to the ground come
 * first in all three, and then the lateral part.
 */
#include "levels/package/enemy/enemy_states.h"

namespace MOSSGATE::StrideKit {

void IdleEnemyState::OnStep(Enemy& enemy) {
    enemy.Gravity();
    enemy.SnapToGround();
    enemy.Friction();
}

void WaypointEnemyState::OnStep(Enemy& enemy) {
    enemy.Gravity();
    enemy.SnapToGround();
    const EnemyStats& stats = enemy.CurrentStats();
    const Vec3 way = enemy.WayTo(enemy.waypoints->current().Position());
    // Arrival only brakes and picks the next waypoint; the walk there begins with the next step.
    // Returning also keeps a zero `way` from being normalised.
    if (Length(way) <= stats.waypointMinDistance) {
        enemy.Decelerate();
        enemy.waypoints->Next();
        return;
    }
    enemy.Accelerate(Normalized(way), stats.waypointAcceleration, stats.waypointTopSpeed);
    if (stats.faceWaypoint) enemy.FaceDirectionSmooth(Normalized(way));
}

void FollowEnemyState::OnStep(Enemy& enemy) {
    enemy.Gravity();
    enemy.SnapToGround();
    // Without a player this step leaves the lateral speed as it is.
    if (!enemy.player) return;
    const Vec3 direction = Normalized(enemy.WayTo(enemy.player->position()));
    enemy.Accelerate(direction, enemy.CurrentStats().followAcceleration, enemy.CurrentStats().followTopSpeed);
    enemy.FaceDirectionSmooth(direction);
}

}  // namespace MOSSGATE::StrideKit
