#pragma once

#include "bots/routes/target_point.h"

namespace Cragspire::BotSystem {

class Bot;

/// A bot's place on its route. The data that it hands out changes as it advances, so copy a position first.
/// An implementation is also `Tracked`, as every component is.
class IDestinationPoint {
public:
    virtual ~IDestinationPoint() = default;

    /// Moves one entry back.
    virtual TargetPointData& GetPreviousTargetData() = 0;
    virtual TargetPointData& GetCurrentTargetData() = 0;
    /// Advances inside the current entry, or else to the next.
    virtual void NextData() = 0;
    virtual void NextPoint() = 0;
    virtual void SetPoint(int point) = 0;
    virtual void ResetPoint() = 0;
};

/// A level's source of routes: a component on the spawner's object.
class IDestinationPointHolder {
public:
    virtual ~IDestinationPointHolder() = default;

    /// The bot is put at its `SelfPosition`. The bot's flags are still those from before the placement.
    virtual TargetPointData GetSpawnPoint(Bot& bot) = 0;
    virtual std::shared_ptr<IDestinationPoint> Get(Bot& bot) = 0;
};

enum class SelectTargetMode { Order, Random, OrderLoop };

/// A route through a list of markers, which must not be empty. A new one has advanced once already.
class DestinationPoint final : public IDestinationPoint, public Tracked {
public:
    DestinationPoint(SelectTargetMode selectTargetMode, const std::vector<Ref<TargetPoint>>& points);

    int CurrentIndex() const { return _currentIndex; }

    TargetPointData& GetPreviousTargetData() override;
    TargetPointData& GetCurrentTargetData() override { return _currentData; }
    void NextData() override;
    void NextPoint() override;
    /// Clamped to the route. A sequence starts at its first child again.
    void SetPoint(int point) override;
    void ResetPoint() override { SetPoint(0); }

private:
    std::vector<TargetPointData> _points;
    TargetPointData _currentData;
    SelectTargetMode _selectTargetMode;
    int _currentIndex = -1;
};

}  // namespace Cragspire::BotSystem
