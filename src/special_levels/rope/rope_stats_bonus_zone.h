#pragma once

#include "engine/render/shapes/shape.h"
#include "special_levels/rope/rope_level_manager.h"

namespace Cragspire::Levels::Rope {

/// A pad that offers a faster or a slower rope for an ad. While any bonus runs it is dull and shows the countdown.
class RopeStatsBonusZone final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct() { _windowRequest->Preload(this, {_window}); }
    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetAvailable(bool isAvailable);

    LayerMask _layersToEnter;
    Ref<Material> _activeMaterial;
    Ref<Material> _inactiveMaterial;
    Ref<Shape> _buttonRenderer;
    bool _increaseOrDecrease = false;  ///< True speeds the rope up.
    Ref<RopeLevelManager> _ropeLevelManager;
    Ref<RopeLevelController> _levelController;
    Ref<SceneObject> _timerTransform;
    std::vector<Ref<SceneObject>> _onActiveTransforms;  ///< Shown while the bonus can be had.
    std::vector<Ref<SceneObject>> _animateTransforms;
    float _heightAnimate = 0.5F;  ///< Metres up and down.
    float _animateSpeed = 1;      ///< Radians a second.
    std::string _window;
    Ref<IWindowRequest> _windowRequest;

    bool _isAvailable = true;
    Ref<Collider> _enteredObject;  ///< Whoever stands on it.
    std::vector<Vec3> _positions;
};

}  // namespace Cragspire::Levels::Rope
