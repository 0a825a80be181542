#pragma once

// Where bots go among the tables.

#include "bots/routes/destination_point.h"
#include "bots/routes/target_point.h"

namespace Cragspire::BotSystem {

class BotSpawner;

class BotGameTag final : public Component {
public:
    /// It sits at a table.
    bool IsInGame = false;
};

/// A chair: its object is the sitter's pose, and as a route it leads a called bot there and no further.
class TableDestination final : public Component, public IDestinationPoint {
public:
    void Describe(Fields& fields) override;

    TargetPointData& GetPreviousTargetData() override { return GetCurrentTargetData(); }
    TargetPointData& GetCurrentTargetData() override { return _tablePoint->CurrentTargetPointData(); }
    void NextData() override {}
    void NextPoint() override {}
    void SetPoint(int /*point*/) override {}
    void ResetPoint() override {}

private:
    Ref<TargetPoint> _tablePoint;
};

/// Calls the nearest bot that is not seated to a chair.
class BotTableRequester final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetBotToPlayer(TableDestination& table) const;
    /// Sends the bots that were called to `table` back on their strolls, once somebody else has sat down there.
    void RecallBots(const TableDestination& table) const;

private:
    Ref<BotSpawner> _botSpawner;
    /// Metres. A bot sits down as it enters a table's volume, so this must leave out all that are inside already.
    float _minDistanceToFind = 5;
};

/// Bots appear evenly spread over the markers, and roam among them by their weights.
class DestinationPointHolderVenomLolipop final : public Component, public IDestinationPointHolder {
public:
    void Describe(Fields& fields) override;
    TargetPointData GetSpawnPoint(Bot& bot) override;
    std::shared_ptr<IDestinationPoint> Get(Bot& bot) override;

private:
    void Refill();

    std::vector<Ref<TargetPoint>> _endPoints;
    int _botCount = 12;
    std::vector<Ref<TargetPoint>> _filledPoints;
};

}  // namespace Cragspire::BotSystem
