#include "special_levels/lollipop/bots/bot_table_detector.h"

#include "bots/core/bot.h"
#include "character/player/player.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

void BotTableDetector::Describe(Fields& fields) {
    fields.Required("_collider", _collider);
    fields.Required("_animator", _animator);
    fields.Required("_defaultAnimator", _defaultAnimator);
    fields.Required("_sitAnimator", _sitAnimator);
    fields.Required("_player", _player);
    fields.Required("_botBehaviour", _botBehaviour);
    fields.Required("_commandsHolder", _commandsHolder);
    fields.Required("_deadZone", _deadZone);
    fields.Required("_botPlayer", _botPlayer);
    fields.Required("_bot", _bot);
    fields("_timeToWait", _timeToWait);
    fields.Required("_botGameTag", _botGameTag);
}

void BotTableDetector::OnCreate() {
    _botPlayer->OnPlayerStand.Subscribe(this, &BotTableDetector::Reset);
    _deadZone->OnZoneEnter.Subscribe(this, &BotTableDetector::Reset);
}

void BotTableDetector::OnTriggerEnter(Collider& other) {
    auto* table = other.Object().Find<TableController>();
    if (!table) return;
    _bot->ResetPoint();  // Any table ends a call.
    if (!WantsToSitAt(*table)) return;

    _lastTableController = table;
    SetSeated(true);
    _botBehaviour->OverrideCommands(_commandsHolder);
    _botBehaviour->ForceCurrentCommand();
    if (table->StartGame(*this)) Start(WaitForOpponent());
}

bool BotTableDetector::WantsToSitAt(const TableController& table) const {
    // Standing up counts as entering again, so the last table needs somebody who waits.
    return !_botGameTag->IsInGame && table.IsSitFree() && (table.IsWaiting() || _lastTableController != &table);
}

Task<> BotTableDetector::WaitForOpponent() {
    const glm::ivec2 range(_timeToWait);
    const double end = Time().Now() + Rng().Range(range.x, range.y);
    co_await WaitUntil([this, end] { return _lastTableController->IsGameStarted() || Time().Now() >= end; });
    if (_lastTableController->EndGameNotStarted(*this)) Reset();
}

void BotTableDetector::Reset() {
    SetSeated(false);
    _botBehaviour->OverrideDefault();
}

void BotTableDetector::SetSeated(bool isSeated) {
    _animator->SetController(isSeated ? _sitAnimator : _defaultAnimator);
    _player->SetEnabled(!isSeated);
    _collider->SetEnabled(!isSeated);
    _botGameTag->IsInGame = isSeated;
}

}  // namespace Cragspire::BotSystem
