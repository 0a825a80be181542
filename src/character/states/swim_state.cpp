/*
 * Moves the player through water. Entering tames the incoming speed; each step then aligns the
 * body with the water's up direction, steers it sideways, and works out a vertical speed that is
 * limited by the ground and the surface. Leaving the water leads to walking.
 */
#include "character/states/swim_state.h"

#include "character/gravity/gravity_helper.h"
#include "character/states/ground_states.h"

namespace MOSSGATE::StrideKit {
namespace {

void SwimLaterally(Player& player) {
    const Vec3 direction = player.InputDirection();
    player.WaterAcceleration(direction);
    player.WaterFaceDirection(player.lateralVelocity());
    if (IsZero(direction)) player.Decelerate(player.CurrentStats().swimDeceleration);
}

float NextVerticalSwimSpeed(Player& player) {
    const PlayerStats& stats = player.CurrentStats();
    const float speed = player.verticalSpeed();
    const float deltaTime = Time().Delta();
    // Diving wins over swimming up. The absolute value turns the motion round at once: rising at 2
    // with an acceleration of 10 over 0.02 seconds becomes -2.2.
    if (player.inputs->GetDive())
        return -std::min(std::abs(speed) + stats.swimDownwardsAcceleration * deltaTime, stats.swimDownwardsTopSpeed);
    if (player.inputs->GetSwimUpward())
        return std::min(std::abs(speed) + stats.swimUpwardsAcceleration * deltaTime, stats.swimUpwardsTopSpeed);
    // Buoyancy must exceed the deceleration to lift a resting body: 10 against 4 over 0.02 seconds
    // gives 0.2 - 0.08 = 0.12.
    return MoveTowards(speed + stats.waterUpwardsForce * deltaTime, 0, stats.swimDeceleration * deltaTime);
}

}  // namespace

void SwimPlayerState::OnEnter(Player& player) {
    const PlayerStats& stats = player.CurrentStats();
    // The limit comes before the scaling: a fall at 20 with a limit of 10 and a conversion of 0.5
    // goes on at 5.
    player.SetVerticalVelocity(ClampLength(player.verticalVelocity(), stats.waterMaxVerticalSpeedOnEnter));
    player.velocity *= stats.waterConversion;
    player.ResetAirSpins();
}

void SwimPlayerState::OnExit(Player& player) {
    if (!player.gravityField) player.AlignUp(Axis::Up);
}

void SwimPlayerState::OnStep(Player& player) {
    if (!player.water()) player.ExitWater();
    if (!player.onWater()) return player.states->Change<WalkPlayerState>();
    player.AlignUp(GravityHelper::GetUpDirection(player.water(), player.position()));
    SwimLaterally(player);

    const bool isUnderWater = GravityHelper::IsPointInsideField(player.water(), player.position());
    float speed = NextVerticalSwimSpeed(player);
    if (player.isGrounded()) {
        speed = std::max(speed, 0.0F);
    } else if (!isUnderWater) {
        // Out of the water the body may sink but not rise, which holds it at the surface.
        speed = std::min(speed, 0.0F);
    }
    player.SetVerticalSpeed(speed);
    if (player.inputs->GetJumpDown() && !isUnderWater) player.Jump(player.CurrentStats().waterJumpHeight);
}

}  // namespace MOSSGATE::StrideKit
