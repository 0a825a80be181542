#pragma once

#include "core/contracts/window_request.h"
#include "engine/scene/layers.h"

namespace Engine {
class Material;
class Shape;
}  // namespace Engine

namespace Cragspire::Levels {

/// A pad that offers a bonus for an ad: stepping on it opens the bonus window. While a bonus runs it is dull and shows
/// the countdown, and its decorations bob all the while. What it offers, and who may step on it, is the derived pad's.
class BonusPad : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnTriggerExit(Collider& other) override;
    void PreloadWindow() { _windowRequest->Preload(this, {_window}); }

protected:
    void SetAvailable(bool isAvailable);
    bool IsAvailable() const { return _isAvailable; }
    bool MayEnter(const Collider& other) const;
    void OpenWindow() { _windowRequest->OpenWindow(_window, WindowType::Additive); }

    Ref<Collider> _enteredObject;  ///< Whoever stands on it, until they step off.

private:
    LayerMask _layersToEnter;
    Ref<Material> _activeMaterial;
    Ref<Material> _inactiveMaterial;
    Ref<Shape> _buttonRenderer;
    Ref<SceneObject> _timerTransform;
    std::vector<Ref<SceneObject>> _onActiveTransforms;  ///< Shown while the bonus can be had.
    std::vector<Ref<SceneObject>> _animateTransforms;
    float _heightAnimate = 0.5F;  ///< Metres up and down.
    float _animateSpeed = 1;      ///< Radians a second.
    std::string _window;
    Ref<IWindowRequest> _windowRequest;

    bool _isAvailable = true;
    std::vector<Vec3> _positions;
};

}  // namespace Cragspire::Levels
