/*
 * Reacts to bots entering marked places of the colour floor by changing their control flags, their
 * route or their state. The hold at the spawn works with the game controller: its flag decides
 * whether a bot must wait, and its event frees those that did. The winner stage starts a coroutine
 * that runs on after the entry, so it has to test the bot again once its wait is over.
 */
#include "special_levels/colour/bots/color_block_zones.h"

#include "bots/brain/bot_states.h"
#include "bots/brain/dead_handler.h"
#include "character/player/player.h"
#include "engine/animation/animator.h"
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
    // The flag drops when the tiles vanish, not at the warning before it, so a bot that comes
    // during the warning still passes.
    if (_gameController->IsAllBlocksEnabled()) return;
    _bots.emplace_back(bot);
    bot.ControlFlags.CanMove = false;
}

void ColorBlockCanMoveOutSpawn::ReleaseAll() {
    // The list is emptied before the loop, so a bot held from then on waits for the next release.
    // A bot may have gone while it waited, hence the test of each reference.
    for (const Ref<Bot>& bot : std::exchange(_bots, {})) {
        if (bot) bot->ControlFlags.CanMove = true;
    }
}

void CanJumpZone::Describe(Fields& fields) {
    fields.Required("_canJump", _canJump);
}

void ColorBLocksEndZone::Interact(Bot& bot) {
    // A bot on another kind of route is left as it is.
    if (auto* route = dynamic_cast<ColorBlockDestinationPoint*>(&bot.Get<IDestinationPoint>())) route->StopUpdateData();
}

void ColorBlocksWinnerStage::Describe(Fields& fields) {
    fields.Required("_destinations", _destinations);
    fields.Required("_cheerController", _cheerController);
    fields("_cheerTime", _cheerTime);
    fields.Check("_cheerTime", _cheerTime.x >= 0 && _cheerTime.x <= _cheerTime.y, "must be a range of seconds");
    fields("_leaveEffect", _leaveEffect.source);
}

void ColorBlocksWinnerStage::Interact(Bot& bot) {
    if (bot.ControlFlags.IsLeaved) return;  // Cheering already.
    bot.ControlFlags.IsLeaved = true;
    Start(Celebrate(bot));
}

Task<> ColorBlocksWinnerStage::Celebrate(Ref<Bot> bot) {
    bot->ControlFlags.CanMove = false;
    bot->States().EnterIn<IdleState>();
    // To the crowd still on the floor. Stopped dead, or its run would turn it back.
    Player& player = bot->Get<Player>();
    player.SetLateralVelocity(Vec3{0});
    player.SetPositionAndRotation(bot->Object().Position(), Object().Rotation());
    const Ref<Animator> animator = bot->Object().FindInChildren<Animator>();
    // Kept across the wait, so that the bot gets its own animations back after the cheer.
    const Ref<AnimatorController> usual = animator ? animator->Controller() : nullptr;
    if (animator) animator->SetController(_cheerController);
    co_await Delay(Rng().Range(_cheerTime));
    // Tested anew, because the animator too may have gone during the wait.
    if (animator) animator->SetController(usual);
    if (!bot) co_return;
    // A new route heeds the calls again, from the start.
    bot->InitPoint(_destinations->Get(*bot));
    // One pushed off the stage meanwhile comes back by itself.
    if (bot->IsDead() || !bot->ControlFlags.IsLeaved) co_return;
    _leaveEffect.PlayAt(bot->Object().Position());
    bot->Get<DeadHandler>().Kill(DeathCause::Left);
}

}  // namespace Cragspire::BotSystem
