#pragma once

#include "core/contracts/window_request.h"
#include "engine/scene/layers.h"

namespace Engine {
class Material;
class Shape;
}  // namespace Engine

namespace Cragspire::Levels::Level_12::Bonus {

class BonusTimer;

/// The pad that offers the reward bonus. Stepping on it opens the bonus window; while a bonus runs it is dull and shows
/// the countdown.
class BonusZone final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnBonusPlayed();
    void OnBonusStoped();
    void PreloadWindow() { _windowRequest->Preload(this, {_window}); }

private:
    LayerMask _layersToEnter;
    Ref<Material> _activeMaterial;
    Ref<Material> _inactiveMaterial;
    Ref<Shape> _buttonRenderer;
    Ref<BonusTimer> _timer;
    Ref<SceneObject> _timerTransform;
    std::vector<Ref<SceneObject>> _onActiveTransforms;
    std::vector<Ref<SceneObject>> _animateTransforms;
    float _heightAnimate = 0.5F;  ///< Metres up and down.
    float _animateSpeed = 1;      ///< Radians a second.
    std::string _window;
    Ref<IWindowRequest> _windowRequest;

    bool _isAvailable = true;
    Ref<Collider> _enteredObject;  ///< The opener, until it steps off.
    std::vector<Vec3> _positions;
};

}  // namespace Cragspire::Levels::Level_12::Bonus
