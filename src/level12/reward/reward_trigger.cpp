/*
 * Watches the ground zone for both kinds of climber. RewardTrigger remembers the player's collider
 * and answers HeightReward, which asks until the player is there. GroundedSender works the other
 * way round: the bot's own collider meets the zone and sends the message directly.
 */
#include "level12/reward/reward_trigger.h"

#include "core/extensions/collider_extensions.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "level12/height/distance_counter.h"

namespace Cragspire::Levels::Level_12 {

bool RewardTrigger::PlayerTriggered() const {
    if (!_player || !_player->IsActiveAndEnabled()) return false;
    const Collider* zone = Object().Find<Collider>();
    // A zone object without a collider of its own has no bounds to test, so the remembered player
    // counts as inside.
    return !zone || zone->GetBounds().Contains(_player->Object().Position());
}

void RewardTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) _player = other;
}

void RewardTrigger::OnTriggerExit(Collider& other) {
    // Other colliders leaving the zone don't clear the player.
    if (_player == &other) _player = nullptr;
}

void GroundedSender::Describe(Fields& fields) {
    fields.Required("_counter", _counter);
    fields("_distanceThreshold", _distanceThreshold);
}

void GroundedSender::OnTriggerEnter(Collider& other) {
    // The distance must be above the threshold: with the default of 5, a climb of 5 sends nothing
    // and one of 6 does. A climb that falls short keeps its distance.
    if (!other.Object().Find<RewardTrigger>() || _counter->MaxDistance <= _distanceThreshold) return;
    MessageModule::Send(Messages::M_RewardGiven{.IsBot = true, .Position = Object().Position()});
    // Without the reset, walking into the zone again would send another payout for the same climb.
    _counter->MaxDistance = 0;
}

}  // namespace Cragspire::Levels::Level_12
