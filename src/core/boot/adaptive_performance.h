#pragma once

#include "core/game.h"
#include "engine/injection/container_builder.h"

namespace Cragspire::Performance {

/// Reports every few seconds whether the frame rate is above its target or well below it.
class AdaptivePerformance : public ITickable {
public:
    Event<> OnResourcesIncreased;
    Event<> OnResourcesDecreased;

    void Tick() override {
        if (_updateTime >= Period) Decide();
        const float delta = Time().Delta();
        if (delta <= 0) return;  // A paused game has no frame rate.
        _averageFramerate = (_averageFramerate + 1 / delta) / 2;
        _updateTime += delta;
    }

private:
    static constexpr float TargetFramerate = 30;
    static constexpr float LowFramerate = 20;
    static constexpr float Period = 5;  ///< Seconds.

    void Decide() {
        if (_averageFramerate >= TargetFramerate) OnResourcesIncreased.Raise();
        if (_averageFramerate <= LowFramerate) OnResourcesDecreased.Raise();
        _averageFramerate = TargetFramerate;
        _updateTime = 0;
    }

    float _averageFramerate = TargetFramerate;
    float _updateTime = 0;
};

}  // namespace Cragspire::Performance
