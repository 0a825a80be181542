#pragma once

#include "core/game.h"

namespace Cragspire::Levels::Level_12::Animation {

/// On a particle effect: while its shake is switched on, playing the effect also shakes the main camera.
class CameraShakeEffect final : public Component {
public:
    bool CameraShake = false;

    void Describe(Fields& fields) override;
    /// Shakes the camera if the shake is on.
    void Play() const;

private:
    float _degrees = 1.2F;
    float _seconds = 0.35F;
};

}  // namespace Cragspire::Levels::Level_12::Animation
