#include "level12/bonus/bonus_zone.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/shape.h"
#include "level12/bonus/bonus_timer.h"

namespace Cragspire::Levels::Level_12::Bonus {

void BonusZone::Describe(Fields& fields) {
    fields.Required("_layersToEnter", _layersToEnter);
    fields.Required("_activeMaterial", _activeMaterial);
    fields.Required("_inactiveMaterial", _inactiveMaterial);
    fields.Required("_buttonRenderer", _buttonRenderer);
    fields.Required("_timer", _timer);
    fields.Required("_timerTransform", _timerTransform);
    fields("_onActiveTransforms", _onActiveTransforms);
    fields("_animateTransforms", _animateTransforms);
    fields("_heightAnimate", _heightAnimate);
    fields("_animateSpeed", _animateSpeed);
    fields.Required("_window", _window);
    fields.Inject(_windowRequest);
}

void BonusZone::OnCreate() {
    for (const Ref<SceneObject>& object : _animateTransforms) _positions.push_back(object->LocalPosition());
    OnBonusStoped();
    _timer->BonusPlayed.Subscribe(this, &BonusZone::OnBonusPlayed);
    _timer->BonusStoped.Subscribe(this, &BonusZone::OnBonusStoped);
}

void BonusZone::OnBonusStoped() {
    _isAvailable = true;
    _buttonRenderer->SetMaterial(_activeMaterial);
    _timerTransform->SetActive(false);
    for (const Ref<SceneObject>& object : _onActiveTransforms) object->SetActive(true);
}

void BonusZone::OnBonusPlayed() {
    _isAvailable = false;
    _buttonRenderer->SetMaterial(_inactiveMaterial);
    _timerTransform->SetActive(true);
    for (const Ref<SceneObject>& object : _onActiveTransforms) object->SetActive(false);
}

void BonusZone::Update() {
    const Vec3 bob = Axis::Up * (_heightAnimate * static_cast<float>(std::sin(Time().Real() * _animateSpeed)));
    for (size_t i = 0; i < _positions.size(); ++i) _animateTransforms[i]->SetLocalPosition(_positions[i] + bob);
}

void BonusZone::OnTriggerEnter(Collider& other) {
    // An opener that was switched off on the pad (a respawn) sent no exit, and must not block the pad for good.
    const bool isTaken = _enteredObject && _enteredObject != &other && _enteredObject->IsActiveAndEnabled();
    if (!_isAvailable || isTaken || _enteredObject == &other) return;
    if (!_layersToEnter.Contains(other.Object().Layer())) return;
    _windowRequest->OpenWindow(_window, WindowType::Additive);
    _enteredObject = other;
}

void BonusZone::OnTriggerExit(Collider& other) {
    if (_enteredObject == &other) _enteredObject = nullptr;
}

}  // namespace Cragspire::Levels::Level_12::Bonus
