#pragma once

#include <limits>

#include "bots/routes/destination_point.h"

namespace Cragspire::Save {
class ISaveLoad;
}

namespace Cragspire::BotSystem {

class CourseRoute;

/// The number of the player's save point on this level, 0 to `last`.
int PlayerProgress(const Save::ISaveLoad& saveLoad, int last = std::numeric_limits<int>::max());

/// The route of a level with save points, one entry for each. Newcomers appear near the player; a bot that fell goes
/// back one entry, and one that fell too often comes back as a newcomer.
class DestinationPointHolderCourse final : public Component, public IDestinationPointHolder {
public:
    void Describe(Fields& fields) override;

    TargetPointData GetSpawnPoint(Bot& bot) override;
    std::shared_ptr<IDestinationPoint> Get(Bot& bot) override;

private:
    const std::vector<Ref<TargetPoint>>& Entries();

    bool _resetProgressOnDead = false;
    int _maxDeadCount = 3;
    Vec2 _playerPointOffsetRange{0};  ///< Entries behind and ahead of the player's.
    std::vector<Ref<TargetPoint>> _endPoints;
    Ref<CourseRoute> _courseRoute;  ///< Supplies the entries instead.
    Save::ISaveLoad* _saveLoad = nullptr;
};

/// Bots start at one marker, and roam among the others by their weights.
class DestinationPointHolderZudida final : public Component, public IDestinationPointHolder {
public:
    void Describe(Fields& fields) override;

    TargetPointData GetSpawnPoint(Bot& /*bot*/) override { return _spawnPoint->GetData(); }
    std::shared_ptr<IDestinationPoint> Get(Bot& bot) override;

private:
    Ref<TargetPoint> _spawnPoint;
    std::vector<Ref<TargetPoint>> _endPoints;
};

/// Bots start at any of the spawn markers, and all head for one.
class DestinationPointHolderManiac final : public Component, public IDestinationPointHolder {
public:
    void Describe(Fields& fields) override;

    TargetPointData GetSpawnPoint(Bot& bot) override;
    std::shared_ptr<IDestinationPoint> Get(Bot& bot) override;

private:
    std::vector<Ref<TargetPoint>> _spawnPoints;
    Ref<TargetPoint> _targetPoint;
};

}  // namespace Cragspire::BotSystem
