#pragma once

#include "core/contracts/level_order.h"
#include "core/game.h"

namespace Cragspire::Levels {

/// Runs a level's start: a second after the scene is injected, each step of its list, one after another.
class StartManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void OnDisable() override { _run.Cancel(); }

    /// Rebuilds the list from the scene's active objects, by `Order` and then by their place in the scene.
    void FindOrders();
    /// Every step has ended.
    bool IsDone() const { return _isDone; }

private:
    Task<> WaitAndRun();
    Task<> InitAll();
    static Task<> Abandon();

    std::vector<Ref<ILevelOrder>> _orders;
    bool _findOrders = false;  ///< The scene leaves it to `FindOrders` to make the list.
    bool _isDone = false;
    TaskHandle _run;
};

}  // namespace Cragspire::Levels
