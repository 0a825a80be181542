#pragma once

#include "bots/core/bot_input.h"
#include "bots/core/bot_wings.h"
#include "bots/core/container.h"
#include "character/player/player.h"

namespace Engine {
class PathRequester;
}

namespace Cragspire {
class DeadZoneTriggerHandler;
}

namespace Cragspire::BotSystem {

class BotBehaviour;
class DeadHandler;
class JumpHandler;

/// Marks a bot's feet, from which its paths and distances are measured.
class PathOriginPoint final : public Component {};

/// Refers to a bot's parts, and owns the registry through which they find one another.
class BotComponentsHolder final : public Component {
public:
    static constexpr bool ConstructedByOwner = true;

    Container container;

    void Describe(Fields& fields) override;

    /// Registers the parts.
    void Construct();
    /// Builds the character and registers it.
    void InitPlayer();

private:
    Ref<DeadZoneTriggerHandler> _deadZoneTriggerHandler;
    Ref<DeadHandler> _deadHandler;
    Ref<JumpHandler> _jumpHandler;
    Ref<Player> _player;
    Ref<BotInput> _botInput;
    Ref<PathRequester> _pathRequester;
    Ref<BotBehaviour> _botBehaviour;
    Ref<IBotWings> _botWingsSpawner;
    Ref<PathOriginPoint> _pathOriginPoint;
};

}  // namespace Cragspire::BotSystem
