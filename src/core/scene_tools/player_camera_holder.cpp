/*
 * Reads the position from the camera's object at each call, so callers get the present one, not a
 * stored one.
 */
#include "core/scene_tools/player_camera_holder.h"

#include "engine/content/fields.h"
#include "engine/render/cameras/camera.h"

namespace Cragspire {

void PlayerCameraHolder::Describe(Fields& fields) {
    fields.Required("_camera", _camera);
}

Vec3 PlayerCameraHolder::CameraPosition() const {
    return _camera->Object().Position();
}

}  // namespace Cragspire
