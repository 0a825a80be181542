/*
 * Moves a bot by writing to its BotInput on each tick. The machine passes the tick to the current
 * state, and MovementState turns the direction to the updater's waypoint into a movement vector,
 * scaled by a speed that it redraws at intervals. The bot's settings supply the ranges, and its
 * player tells whether it is on the ground or a ladder.
 */
#include "bots/brain/bot_states.h"

#include "bots/core/core_add_ons.h"
#include "bots/paths/path_updater.h"
#include "character/states/player_states.h"

namespace Cragspire::BotSystem {
namespace {

/// Of a unit direction. A smaller part becomes this much, always positive, which makes a bot weave a little.
constexpr float SmallComponent = 0.1F;

// Height is dropped. A waypoint straight above, (0, 1, 0), becomes (0.1, 0, 0.1) and so about
// (0.71, 0, 0.71): the vector is never zero when it is normalized. A part of -0.05 turns into
// +0.1.
Vec3 PlanarDirection(Vec3 direction) {
    const auto atLeastSmall = [](float part) { return std::abs(part) < SmallComponent ? SmallComponent : part; };
    return Normalized(Vec3(atLeastSmall(direction.x), 0, atLeastSmall(direction.z)));
}

}  // namespace

void BotStateMachine::Tick() {
    // CanTick has ruled out null. The cast holds as long as each state given to this machine
    // derives from BotState.
    static_cast<BotState*>(CurrentState())->Tick();
}

void MovementState::Tick() {
    if (Time().Now() >= _nextDrawTime) DrawSpeed();
    auto& input = _bot.Get<BotInput>();
    const std::shared_ptr<IPathUpdater> updater = _bot.GetPathUpdater();
    // A path updater must be installed before this state ticks. Input is cleared while movement is
    // barred, or the last direction would stay in force.
    if (!updater->CanMove() || !_bot.ControlFlags.CanMove) {
        input.ResetInput();
        return;
    }
    const auto& player = _bot.Get<Player>();
    const bool isOnLadder = player.states->IsCurrentOfType<LadderPlayerState>();
    const Vec3 direction = Normalized(updater->CurrentWaypoint() - _bot.Object().Position());
    // True when the waypoint lies almost along the z axis: (0.05, 0, 0.99) runs, (0.3, 0, 0.95)
    // does not. It uses the raw direction, before small parts are raised.
    input.IsRunning = std::abs(direction.x) <= SmallComponent && std::abs(direction.z) > SmallComponent;
    // On a ladder the waypoint's direction is ignored and a fixed vector is used.
    input.MovementDirection = (isOnLadder ? Vec3(1) : PlanarDirection(direction)) * Speed(player, isOnLadder);
}

// Also called on entry, so each return to moving gets a new factor and a full interval.
void MovementState::DrawSpeed() {
    const MovementData& data = _bot.Settings().movement;
    _speedFactor = Rng().Range(data.BotSpeedRange);
    _nextDrawTime = Time().Now() + data.RecalculateSpeedFactorTime;
}

float MovementState::Speed(const Player& player, bool isOnLadder) const {
    // The drawn factor counts only on the ground; off it the speed is fixed by the settings.
    const float speed = player.isGrounded() ? _speedFactor : _bot.Settings().movement.BotSpeedInJump;
    // Looked up on ladders only. A speed of 0.5 with a Value of 2 gives 1; without the property it
    // stays 0.5.
    const auto* wings = isOnLadder ? _bot.Properties().Find<SpeedMultiplierProperty>() : nullptr;
    return wings ? speed * wings->Value : speed;
}

}  // namespace Cragspire::BotSystem
