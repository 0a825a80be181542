#pragma once

// Where bots go on the colour floor: to its end, and while a colour is called to the nearest tile of that colour.

#include "bots/routes/destination_point.h"
#include "bots/utils/composite_disposable.h"
#include "core/contracts/level_order.h"
#include "special_levels/colour/bots/kd_tree.h"

namespace Cragspire::Levels::ChangeColor {
class ChangeColorGameController;
class ChangeColorMapController;
}  // namespace Cragspire::Levels::ChangeColor

namespace Cragspire::BotSystem {

/// One tree of tile markers for each colour of the floor.
struct ColorTrees {
    std::vector<std::pair<Color, KdTree>> Trees;

    /// Null for a colour that has no tiles.
    KdTree* Find(Color color);
};

/// What every route of the floor shares.
struct ColorBlockDestinationPointData {
    Ref<TargetPoint> SpawnPoint;
    Ref<TargetPoint> EndPoint;
    Ref<Levels::ChangeColor::ChangeColorGameController> GameController;
    std::shared_ptr<ColorTrees> SpatialTrees;
    std::shared_ptr<CompositeDisposable> Disposable;
};

/// A bot's route over the floor. From its making it heads for the spawn; once the rounds begin, for the end; when a
/// change is near, for the nearest tile of the called colour, where it waits until every tile is back.
class ColorBlockDestinationPoint final : public IDestinationPoint, public IDisposable, public Tracked {
public:
    ColorBlockDestinationPoint(const ColorBlockDestinationPointData& data, Bot& bot);

    TargetPointData& GetPreviousTargetData() override;
    TargetPointData& GetCurrentTargetData() override { return _currentData; }
    void NextData() override;
    void NextPoint() override { _currentData.UpdateCurrentPosition(); }
    void SetPoint(int /*point*/) override {}
    void ResetPoint() override {}

    bool IsTreeTarget() const { return _isTreeTarget; }
    /// From now on it heads for the end whatever is called.
    void StopUpdateData();
    /// Stops listening to the rounds.
    void Dispose() override { Renew(); }

private:
    void UpdateData(const TargetPointData& data);
    void SetEndPointData();
    void TargetNearestTile();

    ColorBlockDestinationPointData _data;
    Ref<Bot> _bot;
    TargetPointData _currentData;
    bool _isTreeTarget = false;
};

/// The source of routes of the colour floor. It must start after the floor and before the spawner.
class DestinationPointHolderColorBlocks final : public Component,
                                                public IDestinationPointHolder,
                                                public Levels::ILevelOrder {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    int Order() const override { return 0; }
    /// Builds a tree for each colour of the coloured floor.
    Task<> Init() override;

    TargetPointData GetSpawnPoint(Bot& bot) override;
    std::shared_ptr<IDestinationPoint> Get(Bot& bot) override;

    static float Vector3SqrDistance(TargetPointData& a, Vec3 b);

private:
    Ref<TargetPoint> _spawnPoint;
    Ref<TargetPoint> _endPoint;
    Ref<Levels::ChangeColor::ChangeColorMapController> _mapController;
    Ref<Levels::ChangeColor::ChangeColorGameController> _gameController;
    std::shared_ptr<ColorTrees> _spatialTrees = std::make_shared<ColorTrees>();
    std::optional<ColorBlockDestinationPointData> _data;
};

}  // namespace Cragspire::BotSystem
