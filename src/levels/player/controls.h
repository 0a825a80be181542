#pragma once

#include "core/contracts/save_load.h"
#include "core/game.h"

namespace Cragspire::Levels {

/// While play goes on in the desktop layout the mouse turns the camera; a window needs the cursor back.
void CaptureCursor(bool isCaptured);

/// Gives the gameplay camera the speed that the player chose, now and on each change while `owner` lives.
void FollowCameraSpeedSetting(LifeToken owner, const Save::ISaveLoad& saveLoad);

}  // namespace Cragspire::Levels

namespace Cragspire {

/// For a scene whose manager does not apply the camera's speed setting itself.
class CameraSpeedSetter final : public Component {
public:
    void Construct(Save::ISaveLoad& saveLoad) { Levels::FollowCameraSpeedSetting(this, saveLoad); }
};

}  // namespace Cragspire
