/*
 * A collider that enters is sorted by kind: a bot goes back through the spawner at once, while a
 * player starts transition 0, is moved at its cut point and gets the controls back at its end.
 * Both subscriptions hang on one lifetime, so resetting it drops them together.
 */
#include "special_levels/dont_move/player_teleport.h"

#include "bots/spawning/bot_spawner.h"
#include "character/player/player.h"
#include "core/transitions/transition_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::Levels::DontMove {

void PlayerTeleport::Describe(Fields& fields) {
    fields.Required("_posToTeleport", _posToTeleport);
    fields("_botSpawner", _botSpawner);
    fields.Inject(_playerInput);
}

void PlayerTeleport::OnTriggerEnter(Collider& other) {
    if (BotSystem::Bot* bot = BotSystem::TryGetBot(other)) {
        if (_botSpawner) _botSpawner->Respawn(*bot);
        return;
    }
    auto* player = other.Object().Find<MOSSGATE::StrideKit::Player>();
    const Ref<SceneLoader::TransitionManager> transitions = SceneLoader::TransitionManager::Instance();
    // A second touch during the fade changes nothing.
    if (!player || !other.Object().IsOnLayer("Player") || !transitions || transitions->IsBusy()) return;
    _currentPlayer = *player;
    _playerInput->Gameplay.Disable();
    _playerInput->Global.Disable();
    // Drops whatever an earlier fade left subscribed, so each callback below runs once for this
    // one.
    _transition.Reset();
    transitions->onCutPoint.Subscribe(_transition, [this] {
        if (_currentPlayer) _currentPlayer->Respawn(_posToTeleport->Position(), _posToTeleport->Rotation());
    });
    transitions->onTransitionEnd.Subscribe(_transition, [this] {
        _playerInput->Gameplay.Enable();
        _playerInput->Global.Enable();
        _transition.Reset();
    });
    // Started last, so that both callbacks are in place before either event can fire.
    transitions->Transition(0);
}

}  // namespace Cragspire::Levels::DontMove
