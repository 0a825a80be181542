/*
 * Ties the player's device and settings to the cursor and the camera.
 */
#include "levels/player/controls.h"

#include <algorithm>

#include "character/cameras/camera_3d.h"
#include "core/boot/full_load.h"
#include "core/settings/global_settings.h"
#include "engine/input/input_state.h"

namespace Cragspire::Levels {

// Outside the PC layout the cursor is never locked, even when capture is asked for.
void CaptureCursor(bool isCaptured) {
    Shared<InputState>().SetCursorLocked(isCaptured && FullLoad::IsPC());
}

void FollowCameraSpeedSetting(LifeToken owner, const Save::ISaveLoad& saveLoad) {
    // Holds saveLoad by reference in the subscription, so saveLoad must outlive owner.
    const auto apply = [&saveLoad](std::string_view id) {
        float speed = 0;
        // Changes to other settings are ignored, and with nothing stored the camera keeps its
        // present speed.
        if (id != Settings::CameraSpeedKey || !saveLoad.TryLoad(id, speed)) return;
        Camera3D::SetCameraSpeed(std::clamp(speed, Settings::MinCameraSpeed, Settings::MaxCameraSpeed));
    };
    apply(Settings::CameraSpeedKey);
    Settings::GlobalSettings::OnSettingsChanged().Subscribe(owner, apply);
}

}  // namespace Cragspire::Levels
