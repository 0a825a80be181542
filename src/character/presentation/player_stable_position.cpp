#include "character/presentation/player_stable_position.h"

#include "character/player/player.h"
#include "engine/content/fields.h"

namespace Cragspire {

void PlayerStablePosition::Describe(Fields& fields) {
    fields.Required("_player", _player);
}

void PlayerStablePosition::OnCreate() {
    _lastStablePos = _player->Object().Position();
}

void PlayerStablePosition::OnTriggerStay(Collider& other) {
    // A coin or a zone over a moving platform is no ground.
    if (other.IsTrigger() || !other.Object().IsOnLayer("Default")) return;
    if (_player->isGrounded()) _lastStablePos = _player->Object().Position();
}

}  // namespace Cragspire
