#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
}

namespace Cragspire {

/// Hands the level's rendering camera to whatever turns to it or hides far from it.
class PlayerCameraHolder final : public Component {
public:
    void Describe(Fields& fields) override;

    Camera& GetCamera() const { return *_camera; }
    Vec3 CameraPosition() const;

private:
    Ref<Camera> _camera;
};

}  // namespace Cragspire
