/*
 * Answers for named actions from the devices or from an override, with the disabled state ahead of
 * both. An override of a one-frame action lasts until the late tick clears it, so it has to be
 * read before then.
 */
#include "core/input/player_input_system.h"

#include "engine/input/input_state.h"

namespace Cragspire::Input {

bool Input::GetButton() const {
    if (_isDisabled) return false;
    if (NeedToOverride) return StateValue;
    const InputState& devices = Shared<InputState>();
    return _isLongState ? devices.IsHeld(_name) : devices.WasPressed(_name);
}

Vec2 Input::GetAxis() const {
    if (_isDisabled) return {};
    if (NeedToOverride) return Axis;
    const InputState& devices = Shared<InputState>();
    const Vec2 value(devices.AxisValue(_axisX), devices.AxisValue(_axisY));
    // Caps the length at 1: a diagonal (1, 1) becomes about (0.71, 0.71), while a half push such
    // as (0.5, 0) keeps its size.
    return _needToClamp && glm::dot(value, value) > 1 ? glm::normalize(value) : value;
}

void Input::Update() {
    if (_isLongState) return;
    StateValue = false;
    Axis = {};
}

void Gameplay::Enable() {
    ForEach(&Input::Enable);
    _isEnabled = true;
}

void Gameplay::Disable() {
    ForEach(&Input::Disable);
    _isEnabled = false;
}

void Gameplay::Update() {
    ForEach(&Input::Update);
}

void Gameplay::ForEach(void (Input::*operation)()) {
    for (Input* action :
         {&Movement, &Look, &Run, &Jump, &SuperJump, &CarpetActivate, &PetInventory, &SitOnChair, &Hint, &MouseClick})
        (action->*operation)();
}

void Global::ForEach(void (Input::*operation)()) {
    for (Input* action : {&GamePause, &HideInterface, &HideInterface2}) (action->*operation)();
}

}  // namespace Cragspire::Input
