/*
 * Decides from the frame rate or the player's progress whether another bot may come. The checkers
 * keep state between calls. The lava ones set a count of bots against GetTargetCount, which reads
 * the progress through the spawner.
 */
#include "bots/spawning/spawn_checkers.h"

#include "bots/routes/destination_holders.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void FrameratePossibleSpawnChecker::Describe(Fields& fields) {
    fields("_minFrameRate", _minFrameRate);
}

bool FrameratePossibleSpawnChecker::Check(Bot& /*bot*/) {
    // The average starts from the minimum: with 30 and a frame of 0.02 seconds, (30 + 50) / 2
    // gives 40 and passes.
    _averageFramerate = (_averageFramerate.value_or(_minFrameRate) + 1 / Time().Delta()) / 2;
    return *_averageFramerate > _minFrameRate;
}

void LavaPossibleChecker::DescribeRule(Fields& fields) {
    fields.Required("_botSpawner", _botSpawner);
    fields("_savePointsRange", _savePointsRange);
    fields.Check("_savePointsRange", _savePointsRange.y > _savePointsRange.x, "must span a save point or more");
    fields("_botCountRange", _botCountRange);
}

int LavaPossibleChecker::GetTargetCount() const {
    const auto progress = static_cast<float>(PlayerProgress(_botSpawner->SaveLoad()));
    // Progress 45 in 40 to 50 lies halfway from 10 to 1: 5.5, cut to 5.
    return static_cast<int>(
        Lerp(_botCountRange.y, _botCountRange.x, InverseLerp(_savePointsRange.x, _savePointsRange.y, progress)));
}

bool LavaPossibleSpawnChecker::Check(Bot& /*bot*/) {
    if (!_maxBots) _maxBots = GetTargetCount();
    return _botSpawner->BotCount() < *_maxBots;
}

bool LavaPossibleRespawnChecker::Check(Bot& /*bot*/) {
    if (_botSpawner->BotCount() != _previousBotCount) _currentActiveBots = _previousBotCount = _botSpawner->BotCount();
    if (GetTargetCount() >= _currentActiveBots) return true;
    // Each refusal takes one bot off the count: with 10 and a target of 8, two deaths are refused
    // and the third passes.
    --_currentActiveBots;
    return false;
}

}  // namespace Cragspire::BotSystem
