#include "special_levels/colour/bots/color_block_zones.h"

#include "engine/content/fields.h"
#include "special_levels/colour/bots/color_block_routes.h"
#include "special_levels/colour/change_color_game_controller.h"

namespace Cragspire::BotSystem {

void ColorBlockCanMoveOutSpawn::Describe(Fields& fields) {
    fields.Required("_gameController", _gameController);
}

void ColorBlockCanMoveOutSpawn::OnCreate() {
    _gameController->AllBlocksEnabled.Subscribe(this, &ColorBlockCanMoveOutSpawn::ReleaseAll);
}

void ColorBlockCanMoveOutSpawn::Interact(Bot& bot) {
    if (_gameController->IsAllBlocksEnabled()) return;
    _bots.emplace_back(bot);
    bot.ControlFlags.CanMove = false;
}

void ColorBlockCanMoveOutSpawn::ReleaseAll() {
    for (const Ref<Bot>& bot : std::exchange(_bots, {})) {
        if (bot) bot->ControlFlags.CanMove = true;
    }
}

void CanJumpZone::Describe(Fields& fields) {
    fields.Required("_canJump", _canJump);
}

void ColorBLocksEndZone::Interact(Bot& bot) {
    if (auto* route = dynamic_cast<ColorBlockDestinationPoint*>(&bot.Get<IDestinationPoint>())) route->StopUpdateData();
}

}  // namespace Cragspire::BotSystem
