#pragma once

#include "core/game.h"

namespace Cragspire::BotSystem {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual bool CanTick() const = 0;
    virtual void Tick() = 0;
};

/// Ticks the brains of a level's bots, living or dead, once a frame. Of two, the later one stays.
class BotSingleUpdater final : public Component {
public:
    /// Each throws when the scene has no updater.
    static void AddBefore(Ref<ITickable> tickable) { Instance()._before.push_back(tickable); }
    static void AddDefault(Ref<ITickable> tickable) { Instance()._default.push_back(tickable); }
    static void AddAfter(Ref<ITickable> tickable) { Instance()._after.push_back(tickable); }

    int ExecutionOrder() const override;
    void OnCreate() override;
    void Update() override;

private:
    struct Slot {
        Ref<BotSingleUpdater> instance;
    };

    static BotSingleUpdater& Instance() { return *Shared<Slot>().instance; }

    std::vector<Ref<ITickable>> _before;
    std::vector<Ref<ITickable>> _default;
    std::vector<Ref<ITickable>> _after;
};

}  // namespace Cragspire::BotSystem
