/*
 * Turns finger drags into the look action's axis. Drag events add up pixels between frames; Update
 * takes the sum, scales it by screen density, smooths it and writes it out. The axis is overridden
 * in the touch layout only.
 */
#include "character/touch/camera_joystick.h"

#include "core/boot/full_load.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"

namespace Hurdleland::Tools {

void CameraJoystick::Describe(Fields& fields) {
    fields("_sensitive", _sensitive);
    fields("_smoothTime", _smoothTime);
    fields("_smoothEndTime", _smoothEndTime);
    fields.Operation("SetSensitive", this, &CameraJoystick::SetSensitive);
}

void CameraJoystick::Construct(Cragspire::Input::PlayerInputSystem& playerInput) {
    _look = &playerInput.Gameplay.Look;
    // OnEnable may have run while the look action was still unknown, when its override did
    // nothing, so it is applied here.
    if (IsActiveAndEnabled()) OverrideLook(true);
}

void CameraJoystick::OverrideLook(bool isOverridden) {
    if (_look) _look->NeedToOverride = isOverridden && !Cragspire::FullLoad::IsPC();
}

void CameraJoystick::Update() {
    constexpr float UnitsPerInch = 200;
    const Vec2 dragged = std::exchange(_dragged, Vec2(0));
    const bool hasMoved = dragged != Vec2(0);
    // At 400 dpi and a sensitivity of 50, 40 pixels are 0.1 inch and give 1000.
    if (hasMoved) _targetPosition = dragged / Shared<InputState>().GetScreen().dpi * (UnitsPerInch * _sensitive);
    _currentPosition = Lerp(_currentPosition, _targetPosition, Time().Delta() * _smoothTime);
    _targetPosition = Lerp(_targetPosition, Vec2(0), Time().Delta() * _smoothEndTime);
    if (_look) _look->Axis = hasMoved ? _currentPosition : Vec2(0);
}

}  // namespace Hurdleland::Tools
