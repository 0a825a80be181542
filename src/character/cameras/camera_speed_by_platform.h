#pragma once

#include "character/cameras/camera_3d.h"
#include "engine/content/fields.h"

namespace Cragspire {

/// Gives the gameplay camera its turn speeds for touch. It makes no test of its own: put it on an object that only
/// the touch layout activates.
class CameraSpeedByPlatform : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_camera", _camera);
        fields.Required("_mobileYawSpeed", _mobileYawSpeed);
        fields.Required("_mobilePitchSpeed", _mobilePitchSpeed);
    }

    void OnCreate() override {
        _camera->yawSpeed = _mobileYawSpeed;
        _camera->pitchSpeed = _mobilePitchSpeed;
    }

private:
    Ref<Camera3D> _camera;
    float _mobileYawSpeed = 0;
    float _mobilePitchSpeed = 0;
};

}  // namespace Cragspire
