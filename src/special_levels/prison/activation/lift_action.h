#pragma once

#include "character/platforms/moving_platform.h"
#include "special_levels/prison/activation/activation_zone.h"

namespace Cragspire::Levels::Prison {

/// A lift that its zone sends up, and that comes back down by itself. It needs no waypoints.
class LiftAction final : public MOSSGATE::StrideKit::MovingPlatform {
public:
    enum class WorkStage { Down, Move, Up };

    WorkStage CurrentWorkStage = WorkStage::Down;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void PlatformUpdate() override;

private:
    static constexpr float MetresPerUnit = 1.5834F;

    Task<> RideUpAndDown();
    void BeginLeg(Vec3 target);
    void PlayCutPoint() const;

    Ref<ActivationZone> _activationZone;
    float _animationTime = 5;  ///< Seconds each way.
    float _pauseTime = 4;      ///< Seconds at the top.
    float _position = 0;       ///< How high it rises, in units of `MetresPerUnit`.
    Ref<SceneObject> _soundParent;
    SoundClip _moveClip;
    SoundClip _cutPointClip;  ///< At both ends of the way down.

    Vec3 _defaultPosition{0};
    Vec3 _startPosition{0};
    Vec3 _target{0};
    float _iterator = 0;  ///< Seconds into the present leg.
};

}  // namespace Cragspire::Levels::Prison
