#pragma once

#include "core/game.h"

namespace Cragspire {
class PlayerCameraHolder;
}

namespace Cragspire::Tools {

/// Hides a figure while the camera is far from it.
class DisableObjectByDistance final : public Component {
public:
    void Describe(Fields& fields) override;
    void FixedUpdate() override;

private:
    float _distanceToDisable = 300;  ///< Metres.
    Ref<SceneObject> _transformToDisable;
    Ref<PlayerCameraHolder> _cameraHolder;
    bool _isShown = true;
};

}  // namespace Cragspire::Tools
