#pragma once

#include "core/game.h"

namespace Cragspire::Scene {

/// A service that the boot waits for.
class ILoadCondition {
public:
    Event<> OnObjectInit;

    virtual ~ILoadCondition() = default;
    virtual bool IsInit() const = 0;
    /// Begins the start-up, in a task of the service's own if it takes time.
    virtual void Init() = 0;
    /// While a question is on the screen, the boot's time limit stands still.
    virtual bool IsWaitingForPlayer() const { return false; }

    /// Runs `action` now if this is ready, else when it becomes so.
    void WhenReady(LifeToken owner, std::function<void()> action) {
        if (IsInit()) {
            action();
        } else {
            OnObjectInit.Subscribe(owner, std::move(action));
        }
    }
};

}  // namespace Cragspire::Scene
