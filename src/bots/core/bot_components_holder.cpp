/*
 * Fills a bot's container with the parts set in its content, each under the type by which others
 * look it up. It takes two passes: Construct registers everything but the character, and
 * InitPlayer adds that later, so looking up Player in between throws.
 */
#include "bots/core/bot_components_holder.h"

#include "bots/brain/bot_behaviour.h"
#include "bots/brain/dead_handler.h"
#include "bots/jumps/jump_handler.h"
#include "engine/content/fields.h"
#include "engine/navigation/path_requester.h"
#include "levels/player/dead_zone.h"

namespace Cragspire::BotSystem {

void BotComponentsHolder::Describe(Fields& fields) {
    fields.Required("_deadZoneTriggerHandler", _deadZoneTriggerHandler);
    fields.Required("_deadHandler", _deadHandler);
    fields.Required("_jumpHandler", _jumpHandler);
    fields.Required("_player", _player);
    fields.Required("_botInput", _botInput);
    fields.Required("_pathRequester", _pathRequester);
    fields.Required("_botBehaviour", _botBehaviour);
    fields("_botWingsSpawner", _botWingsSpawner);
    fields.Required("_pathOriginPoint", _pathOriginPoint);
}

void BotComponentsHolder::Construct() {
    container.Register<BotBehaviour>(_botBehaviour.Get());
    container.Register<DeadZoneTriggerHandler>(_deadZoneTriggerHandler.Get());
    container.Register<JumpHandler>(_jumpHandler.Get());
    container.Register<DeadHandler>(_deadHandler.Get());
    container.Register<PathRequester>(_pathRequester.Get());
    container.Register<BotInput>(_botInput.Get());
    container.Register<PathOriginPoint>(_pathOriginPoint.Get());
    // The wings are the one optional part. An empty entry still counts as registered, so Contains
    // is true while Bot::Get throws.
    container.Register<IBotWings>(_botWingsSpawner.Get());
}

void BotComponentsHolder::InitPlayer() {
    // Built before it is registered, so that whoever finds the Player gets a finished one.
    _player->Build();
    container.Register<Player>(_player.Get());
}

}  // namespace Cragspire::BotSystem
