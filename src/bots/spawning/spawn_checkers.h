#pragma once

#include "bots/spawning/bot_spawner.h"

namespace Cragspire::BotSystem {

/// Stops adding bots on a slow device.
class FrameratePossibleSpawnChecker final : public IPossibleSpawnChecker {
public:
    void Describe(Fields& fields) override;
    bool Check(Bot& bot) override;

private:
    float _minFrameRate = 30;  ///< Frames a second; the smoothed rate must stay above it.
    std::optional<float> _averageFramerate;
};

/// The rule of the lava level: the higher the player has climbed, the fewer bots take part.
class LavaPossibleChecker {
protected:
    void DescribeRule(Fields& fields);
    int GetTargetCount() const;

    Ref<BotSpawner> _botSpawner;

private:
    Vec2 _savePointsRange{40, 50};  ///< The save points over which the count falls.
    Vec2 _botCountRange{1, 10};     ///< The count beyond them, and before them.
};

/// Creates as many bots as the player's progress allowed at the first check.
class LavaPossibleSpawnChecker final : public IPossibleSpawnChecker, private LavaPossibleChecker {
public:
    void Describe(Fields& fields) override { DescribeRule(fields); }
    bool Check(Bot& bot) override;

private:
    std::optional<int> _maxBots;
};

/// Leaves dead bots out while there are too many.
class LavaPossibleRespawnChecker final : public IPossibleRespawnChecker, private LavaPossibleChecker {
public:
    void Describe(Fields& fields) override { DescribeRule(fields); }
    bool Check(Bot& bot) override;

private:
    int _currentActiveBots = -1;
    int _previousBotCount = -1;
};

}  // namespace Cragspire::BotSystem
