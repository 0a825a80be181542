#pragma once

#include "core/input/player_input_system.h"
#include "engine/ui/pointer.h"

namespace Hurdleland::Tools {

/// A touch area whose drags become the look action's axis.
class CameraJoystick : public Component, public IPressHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void Construct(Cragspire::Input::PlayerInputSystem& playerInput);
    void OnEnable() override { OverrideLook(true); }
    void OnDisable() override { OverrideLook(false); }
    void Update() override;

    void OnPointerUp(const Pointer& /*pointer*/) override { _targetPosition = _dragged = Vec2(0); }
    void OnDrag(const Pointer& pointer) override { _dragged += pointer.delta; }
    void OnEndDrag(const Pointer& pointer) override { OnPointerUp(pointer); }

    void SetSensitive(float sensitive) { _sensitive = sensitive; }

private:
    void OverrideLook(bool isOverridden);

    float _sensitive = 50;        ///< An inch of drag gives 200 times this.
    float _smoothTime = 0.1F;     ///< The rate, per second, at which the axis follows the drag; under 15 it feels late.
    float _smoothEndTime = 0.1F;  ///< The rate at which a drag dies away.

    Cragspire::Input::Input* _look = nullptr;
    Vec2 _dragged{0};  ///< Pixels in this frame; a touch screen may report several moves in one.
    Vec2 _targetPosition{0};
    Vec2 _currentPosition{0};
};

}  // namespace Hurdleland::Tools
