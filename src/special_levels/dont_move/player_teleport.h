#pragma once

#include "core/input/player_input_system.h"

namespace MOSSGATE::StrideKit {
class Player;
}

namespace Cragspire::BotSystem {
class BotSpawner;
}

namespace Cragspire::Levels::DontMove {

/// Sends whoever walks in back to another place: a bot at once, the player behind a fade with the controls held.
class PlayerTeleport final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SceneObject> _posToTeleport;
    Ref<BotSystem::BotSpawner> _botSpawner;
    Input::PlayerInputSystem* _playerInput = nullptr;
    Ref<MOSSGATE::StrideKit::Player> _currentPlayer;
    Lifetime _transition;  ///< The subscriptions to the running fade.
};

}  // namespace Cragspire::Levels::DontMove
