/*
 * Holds what the bonus pads share: the look when available or not, the bobbing decorations, the
 * layer test and the memory of who stands on the pad. OnCreate records the resting positions and
 * makes the pad available. Derived pads then call SetAvailable and set _enteredObject, which is
 * cleared here on exit.
 */
#include "levels/world_objects/bonus_pad.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/shape.h"

namespace Cragspire::Levels {

void BonusPad::Describe(Fields& fields) {
    fields.Required("_layersToEnter", _layersToEnter);
    fields.Required("_activeMaterial", _activeMaterial);
    fields.Required("_inactiveMaterial", _inactiveMaterial);
    fields.Required("_buttonRenderer", _buttonRenderer);
    fields.Required("_timerTransform", _timerTransform);
    fields("_onActiveTransforms", _onActiveTransforms);
    fields("_animateTransforms", _animateTransforms);
    fields("_heightAnimate", _heightAnimate);
    fields("_animateSpeed", _animateSpeed);
    fields.Required("_window", _window);
    fields.Inject(_windowRequest);
}

void BonusPad::OnCreate() {
    // Index i here matches index i of _animateTransforms; Update relies on that.
    for (const Ref<SceneObject>& object : _animateTransforms) _positions.push_back(object->LocalPosition());
    SetAvailable(true);
}

void BonusPad::SetAvailable(bool isAvailable) {
    _isAvailable = isAvailable;
    _buttonRenderer->SetMaterial(isAvailable ? _activeMaterial : _inactiveMaterial);
    _timerTransform->SetActive(!isAvailable);
    for (const Ref<SceneObject>& object : _onActiveTransforms) object->SetActive(isAvailable);
}

void BonusPad::Update() {
    // With the defaults the offset peaks at 0.5 m when the sine's argument is about 1.57. It is
    // added to the saved position, not the current one, so no drift builds up.
    const Vec3 bob = Axis::Up * (_heightAnimate * static_cast<float>(std::sin(Time().Real() * _animateSpeed)));
    for (size_t i = 0; i < _positions.size(); ++i) _animateTransforms[i]->SetLocalPosition(_positions[i] + bob);
}

bool BonusPad::MayEnter(const Collider& other) const {
    return _layersToEnter.Contains(other.Object().Layer());
}

void BonusPad::OnTriggerExit(Collider& other) {
    // Another collider leaving does not clear the one remembered.
    if (_enteredObject == &other) _enteredObject = nullptr;
}

}  // namespace Cragspire::Levels
