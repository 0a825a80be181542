/*
 * Steers a bot while it is on a ladder: forward until it nears the end height, then a jump.
 */
#include "level12/height/bot_ladder_climber.h"

#include "bots/core/bot.h"
#include "bots/core/bot_input.h"
#include "bots/jumps/jump_handler.h"
#include "character/states/player_states.h"
#include "engine/content/fields.h"
#include "level12/data/level12_data_holder.h"

namespace Cragspire::Levels::Level_12 {

void BotLadderClimber::Describe(Fields& fields) {
    fields.Required("_bot", _bot);
    fields("_jumpBelowTop", _jumpBelowTop);
}

int BotLadderClimber::ExecutionOrder() const {
    // Running later lets the direction set here replace what the updater wrote in the same frame.
    return MOSSGATE::StrideKit::Entity::UpdateOrder + 2;  // The bots' updater runs at + 1.
}

void BotLadderClimber::Update() {
    const auto& player = _bot->Get<Player>();
    if (!player.states || !player.states->IsCurrentOfType<LadderPlayerState>()) return;
    // With an end height of 500 and the default 40, the bot jumps once it is above 460.
    if (Object().Position().y > Level12DataHolder::EndHeight() - _jumpBelowTop) {
        _bot->Get<BotSystem::JumpHandler>().Jump(false);
        _bot->ResetPoint();
        // Leaving here keeps the forward push out of the frame of the jump.
        return;
    }
    _bot->Get<BotSystem::BotInput>().MovementDirection = Axis::Forward;
}

}  // namespace Cragspire::Levels::Level_12
