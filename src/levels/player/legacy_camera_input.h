#pragma once

#include "character/cameras/camera_3d.h"
#include "core/input/player_input_system.h"

namespace Cragspire {

/// Answers each of the gameplay camera's queries from the action "Look".
class LegacyCameraInput final : public CameraInputHandler {
public:
    void Construct(Input::PlayerInputSystem* actionAsset) { _actionAsset = actionAsset; }

    bool GetBool(std::string_view /*actionName*/) override {
        return _actionAsset && _actionAsset->Gameplay.Look.GetButton();
    }
    float GetFloat(std::string_view /*actionName*/) override { return 0; }
    Vec2 GetVector2(std::string_view /*actionName*/) override {
        return _actionAsset ? _actionAsset->Gameplay.Look.GetAxis() : Vec2(0);
    }

private:
    Input::PlayerInputSystem* _actionAsset = nullptr;
};

}  // namespace Cragspire
