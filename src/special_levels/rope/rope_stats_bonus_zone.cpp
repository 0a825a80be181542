#include "special_levels/rope/rope_stats_bonus_zone.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::Levels::Rope {

void RopeStatsBonusZone::Describe(Fields& fields) {
    fields.Required("_layersToEnter", _layersToEnter);
    fields.Required("_activeMaterial", _activeMaterial);
    fields.Required("_inactiveMaterial", _inactiveMaterial);
    fields.Required("_buttonRenderer", _buttonRenderer);
    fields("_increaseOrDecrease", _increaseOrDecrease);
    fields.Required("_ropeLevelManager", _ropeLevelManager);
    fields.Required("_levelController", _levelController);
    fields.Required("_timerTransform", _timerTransform);
    fields("_onActiveTransforms", _onActiveTransforms);
    fields("_animateTransforms", _animateTransforms);
    fields("_heightAnimate", _heightAnimate);
    fields("_animateSpeed", _animateSpeed);
    fields.Required("_window", _window);
    fields.Inject(_windowRequest);
}

void RopeStatsBonusZone::OnCreate() {
    for (const Ref<SceneObject>& object : _animateTransforms) _positions.push_back(object->LocalPosition());
    SetAvailable(true);
    _levelController->OnBonusActivate.Subscribe(this, [this] { SetAvailable(false); });
    _levelController->OnBonusAvailable.Subscribe(this, [this] { SetAvailable(true); });
}

void RopeStatsBonusZone::SetAvailable(bool isAvailable) {
    _isAvailable = isAvailable;
    _buttonRenderer->SetMaterial(isAvailable ? _activeMaterial : _inactiveMaterial);
    _timerTransform->SetActive(!isAvailable);
    for (const Ref<SceneObject>& object : _onActiveTransforms) object->SetActive(isAvailable);
}

void RopeStatsBonusZone::Update() {
    const Vec3 bob = Axis::Up * (_heightAnimate * static_cast<float>(std::sin(Time().Real() * _animateSpeed)));
    for (size_t i = 0; i < _positions.size(); ++i) _animateTransforms[i]->SetLocalPosition(_positions[i] + bob);
}

void RopeStatsBonusZone::OnTriggerEnter(Collider& other) {
    // A collider that was switched off on the pad sent no exit, and must not block itself for good.
    const bool isTaken = _enteredObject && _enteredObject != &other;
    if (!_isAvailable || isTaken || !_layersToEnter.Contains(other.Object().Layer())) return;
    _enteredObject = other;
    _ropeLevelManager->SetIncreaseOrDecrease(_increaseOrDecrease);
    _windowRequest->OpenWindow(_window, WindowType::Additive);
}

void RopeStatsBonusZone::OnTriggerExit(Collider& other) {
    if (_enteredObject == &other) _enteredObject = nullptr;
}

}  // namespace Cragspire::Levels::Rope
