#pragma once

#include "core/contracts/level_order.h"
#include "levels/level_progress.h"

namespace Engine {
class Spline;
class VirtualCamera;
}  // namespace Engine

namespace Cragspire {

/// A level's fly-through, for a player who starts at the bottom: a slow move between the first two view points and a
/// Bézier curve over the rest, or else a run along a spline.
class LevelPresent final : public Component, public Levels::ILevelOrder {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad) { _progress.emplace(saveLoad); }
    int Order() const override { return _order; }
    /// The camera waits at its first view from the start, so that no frame is taken from where it was made.
    void OnStart() override { Place(FirstPose()); }
    Task<> Init() override;

private:
    Pose FirstPose() const { return _useSplines ? SplinePose(0) : _viewPoints.front()->WorldPose(); }
    /// Moves the camera from the first of `controls` to the last, in 1 / `speed` seconds. With `followsMovingPoints`
    /// the points are read in every frame, else once, as it sets out.
    Task<> FollowCurve(std::vector<Ref<SceneObject>> controls, float speed, bool followsMovingPoints);
    Task<> FollowSpline();
    Pose SplinePose(float t) const;
    void Place(const Pose& pose) const;
    void HandOver() const;

    int _order = 0;
    Ref<VirtualCamera> _animationCamera;
    Ref<VirtualCamera> _baseCamera;
    float _moveSpeed = 2;     ///< Shares of the pass a second.
    float _slowSpeed = 0.5F;  ///< The same for the opening move, and for the start of a spline.
    float _slowTime = 0;      ///< Seconds for which a spline is run at the slow speed.
    bool _useSplines = false;
    Ref<Spline> _splineContainer;
    std::vector<Ref<SceneObject>> _viewPoints;  ///< On a spline the camera watches the first, if there is one.

    std::optional<Levels::LevelProgress> _progress;  ///< Empty until it is injected.
};

}  // namespace Cragspire
