#pragma once

#include "core/game.h"

namespace Cragspire {

/// Brings work from a provider's threads back to the game's.
class MainThread : public Tracked {
public:
    /// From now until `world` ends, posted work runs at the beginning of its next frame.
    static void Init(World& world) { world.Shared<MainThread>(); }
    /// From any thread. Before `Init` the action runs at once.
    static void Post(std::function<void()> action);

    explicit MainThread(World& world);
    ~MainThread() override;
};

}  // namespace Cragspire
