#pragma once

#include "core/contracts/level_order.h"
#include "levels/level_progress.h"

namespace Engine {
class SplineAnimator;
}

namespace Cragspire::UI::Levels {
class LinesAnimation;
}

namespace Cragspire::Levels::CameraAnimation {

/// A level's fly-over, for a player who starts at the bottom: the virtual camera on its object travels along one
/// spline, and what it looks at along another.
class CameraAnimator final : public Component, public ILevelOrder {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad) { _progress.emplace(saveLoad); }
    int Order() const override { return _order; }
    Task<> Init() override;

    /// Starts both splines from their beginnings.
    TaskHandle PlayAnimations();
    void Stop() const { _flight.Cancel(); }

private:
    Task<> FlyOver();
    Task<> AnimateAll();
    /// `curve` maps the share of the time to the share of the way.
    static Task<> Animate(Ref<SplineAnimator> spline, Curve curve);
    void HandOver();

    Ref<SplineAnimator> _splineCamera;
    Curve _curveCamera;
    bool _animateLookAt = false;
    Ref<SplineAnimator> _splineLookAt;
    Curve _curveLookAt;
    Ref<UI::Levels::LinesAnimation> _linesAnimation;
    int _order = 0;

    std::optional<LevelProgress> _progress;
    TaskHandle _flight;
};

}  // namespace Cragspire::Levels::CameraAnimation
