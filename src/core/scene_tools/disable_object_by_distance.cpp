/*
 * Measures at each fixed step how far its own object is from the camera, and switches another
 * object on or off by that.
 */
#include "core/scene_tools/disable_object_by_distance.h"

#include "core/scene_tools/player_camera_holder.h"
#include "engine/content/fields.h"

namespace Cragspire::Tools {

void DisableObjectByDistance::Describe(Fields& fields) {
    fields("_distanceToDisable", _distanceToDisable);
    fields.Required("_transformToDisable", _transformToDisable);
    fields.Inject(_cameraHolder);
}

void DisableObjectByDistance::FixedUpdate() {
    if (!_cameraHolder) return;
    const bool isNear = Distance(Object().Position(), _cameraHolder->CameraPosition()) <= _distanceToDisable;
    // The exchange stores the new state and returns the old one, so SetActive runs only when the
    // limit is crossed.
    if (std::exchange(_isShown, isNear) != isNear) _transformToDisable->SetActive(isNear);
}

}  // namespace Cragspire::Tools
