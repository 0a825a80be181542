#pragma once

#include "core/game.h"

namespace Cragspire::Save {
class ISaveLoad;
}

namespace Engine {
class VirtualCamera;
}

namespace MOSSGATE::StrideKit {

class Player;

/// An orbit camera that steers a virtual camera through an unseen target. On touch screens it swings in behind a
/// running player, and it tilts with the player in gravity fields. Levels use `Camera3D` instead.
class PlayerCamera : public Component {
public:
    Ref<Player> player;       ///< By default the scene's first.
    float maxDistance = 15;   ///< Metres.
    float initialAngle = 20;  ///< Degrees of pitch after a reset.
    float heightOffset = 1;   ///< Metres above the body's centre.
    // Metres that the body may be above the followed point before that moves: at most, and at least.
    float verticalUpDeadZone = 0.15F;
    float verticalDownDeadZone = 0.15F;
    float verticalAirUpDeadZone = 4;
    float verticalAirDownDeadZone = 0;
    float maxVerticalSpeed = 10;      ///< Metres a second.
    float maxAirVerticalSpeed = 100;  ///< Metres a second.
    float upwardRotationSpeed = 90;   ///< Degrees a second.
    bool canOrbit = true;
    bool canOrbitWithVelocity = true;
    float orbitVelocityMultiplier = 5;  ///< Degrees for each metre that the body runs sideways.
    float verticalMaxRotation = 80;     ///< Degrees.
    float verticalMinRotation = -20;
    Vec3 ShoulderOffset{0, 0.6F, 0};
    bool freeze = false;  ///< It still follows, but does not turn.

    void Describe(Fields& fields) override;
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Puts it behind the player at once.
    void Reset();
    void Enable(bool isEnabled);

private:
    void LoadSpeed();
    void HandleOrbit();
    void HandleVelocityOrbit();
    void HandleOffset();
    bool FollowsAsOnGround() const;
    Vec3 FollowedPoint() const;
    void MoveTarget();

    Cragspire::Save::ISaveLoad* _saveLoad = nullptr;
    Ref<VirtualCamera> m_virtualCamera;
    Ref<SceneObject> m_target;
    Vec3 m_cameraTargetPosition{0};
    Quat m_currentUpRotation;
    float m_cameraTargetYaw = 0;
    float m_cameraTargetPitch = 0;
    float _speed = 0;
};

}  // namespace MOSSGATE::StrideKit
