/*
 * Slides the player along a spline. Entering finds the rail below, sets the body on its nearest
 * point, and fixes the riding direction and starting speed. Each step looks up the nearest point
 * again, adjusts the speed for brake, dash and slope, and rebuilds the whole velocity from the
 * tangent, so the speed lives in the state and not in the body.
 */
#include "character/states/rail_state.h"

#include "character/states/air_states.h"

namespace MOSSGATE::StrideKit {
namespace {

/// Samples the whole rail, then closes in on the best sample.
SplinePoint NearestOnRail(const Spline& rail, Vec3 point) {
    constexpr int Samples = 16;
    constexpr int Rounds = 5;
    float best = 0.5F;
    float bestDistance = Infinity;
    float span = 1;
    // Each window is two sample steps of the last one, one to either side of the best: 1, then
    // 1/8, then 1/64. The fifth round samples in steps of 1/65536 of the rail.
    for (int round = 0; round < Rounds; ++round, span *= 2.0F / Samples) {
        // Fixed before the inner loop, because best can move while the samples are taken.
        const float from = best - span / 2;
        for (int i = 0; i <= Samples; ++i) {
            const float t = Clamp01(from + span * static_cast<float>(i) / Samples);
            if (const float distance = SqrLength(rail.Evaluate(t).position - point); distance < bestDistance) {
                best = t;
                bestDistance = distance;
            }
        }
    }
    return rail.Evaluate(best);
}

}  // namespace

void RailGrindPlayerState::OnEnter(Player& player) {
    const Collider* below = player.FindRail();
    m_rail = below ? below->Object().FindInParents<Spline>() : nullptr;
    if (!m_rail) return;

    const PlayerStats& stats = player.CurrentStats();
    const SplinePoint point = NearestOnRail(*m_rail, player.position());
    player.Object().SetPosition(point.position + point.up * (player.originalHeight() / 2 + stats.grindRadiusOffset));
    // Facing against the tangent means riding towards the start of the spline; this is not decided
    // again until the next entry.
    m_backwards = Dot(player.Object().Forward(), point.tangent) < 0;
    m_speed = std::max(Length(player.lateralVelocity()), stats.minGrindInitialSpeed);
    player.velocity = Vec3(0);
    player.UseCustomCollision(stats.useCustomCollision);
}

void RailGrindPlayerState::OnExit(Player& player) {
    if (!player.gravityField) player.AlignUp(Axis::Up);
    player.ExitRail();
    player.UseCustomCollision(false);
}

void RailGrindPlayerState::OnStep(Player& player) {
    player.Jump();
    // Also the way out when entering found no spline, since OnEnter then returns early.
    if (!player.onRails() || !m_rail) return player.states->Change<FallPlayerState>();

    const SplinePoint point = NearestOnRail(*m_rail, player.position());
    const Vec3 direction = m_backwards ? -point.tangent : point.tangent;
    UpdateSpeed(player, direction.y);
    player.FaceDirection(direction, Space::World);
    player.AlignUp(point.up);
    player.velocity = direction * m_speed;
}

void RailGrindPlayerState::UpdateSpeed(Player& player, float slope) {
    const PlayerStats& stats = player.CurrentStats();
    if (stats.canGrindBrake && player.inputs->GetGrindBrake())
        m_speed = MoveTowards(m_speed, 0, stats.grindBrakeDeceleration * Time().Delta());
    if (stats.canGrindDash && player.inputs->GetDashDown() &&
        Time().Now() - m_lastDashTime >= stats.grindDashCoolDown) {
        m_lastDashTime = Time().Now();
        // A dash replaces the speed instead of adding to it, and the top speed below still caps
        // it.
        m_speed = stats.grindDashForce;
        player.playerEvents.OnDashStarted.Raise();
    }
    if (stats.applyGrindingSlopeFactor)
        m_speed -= slope * (slope > 0 ? stats.slopeUpwardForce : stats.slopeDownwardForce) * Time().Delta();
    // Uphill the slope is positive and costs speed: 0.5 with a force of 10 over 0.02 seconds takes
    // 0.1. The lower limit also applies to braking, so the ride stops only if minGrindSpeed allows
    // zero.
    m_speed = std::min(std::max(m_speed, stats.minGrindSpeed), stats.grindTopSpeed);
}

}  // namespace MOSSGATE::StrideKit
