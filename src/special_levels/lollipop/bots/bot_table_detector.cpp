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
    if (WantsToSitAt(*table)) SitAt(*table);
}

bool BotTableDetector::WantsToSitAt(const TableController& table) const {
    // Standing up counts as entering again, so the last table needs somebody who waits.
    return !_isWaitingForReset && (table.IsWaiting() || _lastTableController != &table) && table.IsSitFree() &&
           !table.IsGameStarted();
}

void BotTableDetector::SitAt(TableController& table) {
    // A wait for an earlier table would stand it up from this one.
    _waiting.Cancel();
    Reset();
    const glm::ivec2 range(_timeToWait);
    _currentTimeToWait = Rng().Range(range.x, range.y);
    _lastTableController = table;
    SetSeated(true);
    _botBehaviour->OverrideCommands(_commandsHolder);
    _botBehaviour->ForceCurrentCommand();
    // Unseated, it has no chair to give up when the wait is over.
    if (table.StartGame(*this) && !table.IsGameStarted()) _waiting = Start(WaitForOpponent());
}

Task<> BotTableDetector::WaitForOpponent() {
    _waitIterator = 0;
    while (_lastTableController && !_lastTableController->IsGameStarted()) {
        co_await NextFrame();
        _waitIterator += Time().Delta();
        if (_waitIterator < static_cast<float>(_currentTimeToWait)) continue;
        // An opponent who sat down in that frame has started a duel, which it must not leave.
        if (_lastTableController && _lastTableController->IsGameStarted()) co_return;
        _isWaitingForReset = true;
        if (_lastTableController) _lastTableController->EndGameNotStarted(*this);
        Reset();
        co_return;
    }
}

void BotTableDetector::Reset() {
    SetSeated(false);
    _botBehaviour->OverrideDefault();
    _isWaitingForReset = false;
}

void BotTableDetector::SetSeated(bool isSeated) {
    _animator->SetController(isSeated ? _sitAnimator : _defaultAnimator);
    _player->SetEnabled(!isSeated);
    _collider->SetEnabled(!isSeated);
    _botGameTag->IsInGame = isSeated;
}

}  // namespace Cragspire::BotSystem
