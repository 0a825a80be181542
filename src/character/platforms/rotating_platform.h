#pragma once

#include "character/entity/entity.h"
#include "character/platforms/platform.h"

namespace MOSSGATE::StrideKit {

/// Spins, and takes its riders round.
class RotatingPlatform : public Platform {
public:
    Space space = Space::Self;
    Vec3 rotation{0, 180, 0};  ///< Degrees a second.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void PlatformUpdate() override;
    void Attach(SceneObject& rider) override;

protected:
    void TurnRider(SceneObject& rider, Quat turn) override;

private:
    void PushPlayers();

    /// Pushes players along the tangent instead of carrying them, as a rolling log does.
    bool _useForceToRotateAttachedPlayers = false;
    /// A blocked Euler angle of the riders is kept at 0; with all three blocked they are not turned at all.
    bool _blockX = false;
    bool _blockY = false;
    bool _blockZ = false;
};

/// Does not move by itself, and passes on whatever moves it: a parent, a tween or an animation.
class EmptyPlatform : public RotatingPlatform {
public:
    void PlatformUpdate() override;
    /// Animations run after the updates, and riders must not be drawn a frame behind them.
    void LateUpdate() override { PlatformUpdate(); }
};

}  // namespace MOSSGATE::StrideKit
