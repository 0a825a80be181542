#pragma once

#include "special_levels/lollipop/table_detector.h"
#include "tools/drive/autopilot/pilot.h"

namespace Drive {

/// Plays at the lollipop tables. Like a player, it knows only the poison that can be seen.
class TablePilot final : public Pilot {
public:
    enum class Goal {
        Seat,  ///< Done when a duel starts.
        Win,
        Lose,  ///< It eats its own poison, and is done when it dies.
    };

    /// With `table` it plays at that one of the level's list, else at the nearest with a free chair.
    TablePilot(Engine::World& world, Goal goal, std::optional<size_t> table = {});

    bool Fly(Player& player, Controls& controls) override;
    std::string Where() const override { return _where; }
    float Patience() const override { return 180; }

private:
    using TableController = Cragspire::Levels::VenomLolipop::TableController;

    void WalkToTable(const Player& player, Controls& controls);
    TableController* ChooseTable(Engine::Vec3 from) const;
    void PickLolipop(const TableController& table, Controls& controls) const;
    bool IsPrizeShown() const;

    Engine::World& _world;
    Goal _goal;
    std::vector<Engine::Ref<TableController>> _tables;
    Engine::Ref<TableController> _target;
    bool _isAtFront = false;  ///< It has reached the aisle before the target, and walks in.
    double _stageStart = 0;
    Cragspire::Levels::VenomLolipop::TableDetector::Stage _stage{};
    std::string _where = "the way to a table";
};

}  // namespace Drive
