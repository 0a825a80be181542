/*
 * Ties a bot's movement to the events of the colour rounds. The spawner option adds one option to
 * a bot and hands it the game controller and the settings; from then on the controller's events
 * drive it. A warning renews the path and may start a delayed jump, and the return of the tiles
 * renews the path again and wakes an idle bot.
 */
#include "special_levels/colour/bots/color_blocks_option.h"

#include "bots/brain/bot_states.h"
#include "bots/core/bot.h"
#include "bots/jumps/jump_handler.h"
#include "bots/paths/path_updater.h"
#include "bots/utils/chance.h"
#include "engine/content/fields.h"
#include "special_levels/colour/change_color_game_controller.h"

namespace Cragspire::BotSystem {

void ColorBlocksOptionData::Describe(Fields& fields) {
    fields("JumpChance", JumpChance);
    fields.Check("JumpChance", JumpChance >= 0 && JumpChance <= 100, "is a percent");
    fields("DelayBeforeJump", DelayBeforeJump);
    fields("JumpDistance", JumpDistance);
    fields("DoubleJumpDistance", DoubleJumpDistance);
    fields("JumpData", JumpData);
}

void ColorBlocksOption::Init(Levels::ChangeColor::ChangeColorGameController& gameController,
                             const ColorBlocksOptionData& data) {
    _gameController = gameController;
    _data = data;
    gameController.PrepareColorChanging.Subscribe(this, &ColorBlocksOption::OnPrepareColorChanging);
    gameController.AllBlocksEnabled.Subscribe(this, &ColorBlocksOption::OnAllBlocksEnabled);
}

void ColorBlocksOption::RefreshPath() const {
    // The route must choose its target before the path is reset, or the new path would lead to the
    // old target.
    _bot->Get<IDestinationPoint>().NextData();
    if (const auto updater = _bot->GetPathUpdater()) updater->ResetCalculatePath();
}

// The route has heard of the change first, so the bot mostly stops where it is and sets off at its next move.
void ColorBlocksOption::OnPrepareColorChanging() {
    RefreshPath();
    if (Chance::Default(static_cast<float>(_data.JumpChance))) StartTask(this, TryJump());
}

Task<> ColorBlocksOption::TryJump() {
    co_await Delay(Rng().Range(_data.DelayBeforeJump));
    // The bot or its path updater may have gone during the delay, so both are looked up after it.
    // The distance is also measured here, from where the bot has got to by now.
    if (!_bot) co_return;
    const auto updater = _bot->GetPathUpdater();
    if (!updater) co_return;
    const float distance = updater->DistanceToTarget();
    // With a JumpDistance of 3 and a DoubleJumpDistance of 6, a bot 2 metres away does not jump,
    // one at 5 jumps with false, and one at 8 with true.
    if (distance > _data.JumpDistance)
        _bot->Get<JumpHandler>().Jump(_data.JumpData, distance > _data.DoubleJumpDistance);
}

void ColorBlocksOption::OnAllBlocksEnabled() const {
    RefreshPath();
    // A bot in any other state keeps it.
    if (_bot->States().IsIn<IdleState>()) _bot->States().EnterIn<MovementState>();
}

void ColorBlocksSpawnerOption::Describe(Fields& fields) {
    fields.Required("_gameController", _gameController);
    fields.Required("_data", _data);
}

void ColorBlocksSpawnerOption::Execute(Bot& bot) {
    bot.AddOption<ColorBlocksOption>().Init(*_gameController, _data);
}

}  // namespace Cragspire::BotSystem
