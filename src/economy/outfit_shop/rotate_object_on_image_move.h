#pragma once

#include "core/game.h"
#include "engine/ui/pointer.h"

namespace Cragspire::UI {

/// Turns a model while a pointer is dragged over the right half of the screen.
class RotateObjectOnImageMove final : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& /*pointer*/) override { _lastX.reset(); }

private:
    Ref<SceneObject> _objToRotate;
    float _rotationSpeed = 5;     ///< Degrees a pixel and second of the frame.
    std::optional<float> _lastX;  ///< Set during a drag that began on the right.
};

}  // namespace Cragspire::UI
