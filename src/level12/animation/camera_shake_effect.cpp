/*
 * Passes its angle and duration to the main camera when played, and does nothing while the switch
 * is off or there is no main camera.
 */
#include "level12/animation/camera_shake_effect.h"

#include "engine/content/fields.h"
#include "engine/render/cameras/camera.h"

namespace Cragspire::Levels::Level_12::Animation {

void CameraShakeEffect::Describe(Fields& fields) {
    fields("CameraShake", CameraShake);
    fields("_degrees", _degrees);
    fields("_seconds", _seconds);
}

void CameraShakeEffect::Play() const {
    if (!CameraShake) return;
    if (Camera* camera = Camera::Main()) camera->Shake(_degrees, _seconds);
}

}  // namespace Cragspire::Levels::Level_12::Animation
