#pragma once

#include "character/cameras/character_bodies.h"
#include "core/game.h"
#include "engine/render/cameras/lens_surroundings.h"
#include "engine/render/cameras/view_dodge.h"

namespace Engine {
class VirtualCamera;
}

namespace MOSSGATE::StrideKit {
class Player;
}

namespace Cragspire {

/// Where a `Camera3D` on the same object gets its input from. Without one it asks the player's input component.
class CameraInputHandler : public Component {
public:
    virtual bool GetBool(std::string_view actionName) = 0;
    virtual float GetFloat(std::string_view actionName) = 0;
    virtual Vec2 GetVector2(std::string_view actionName) = 0;
};

/// The gameplay camera: it orbits the player, zooms with the wheel, stays out of walls and keeps the player in sight.
/// It moves its own object, which a `VirtualCamera` there offers to the main camera.
class Camera3D : public Component, private Engine::ViewSurroundings {
public:
    enum class CameraMode { FirstPerson, ThirdPerson };

    Ref<MOSSGATE::StrideKit::Player> target;  ///< By default the scene's human player.
    CameraMode cameraMode = CameraMode::ThirdPerson;
    bool DisableInput = false;
    bool IgnoreRotation = false;  ///< Stays level when the player tilts.
    float yawSpeed = 140;         ///< Sixtieths of a degree for each unit of look input, at camera speed 1.
    float pitchSpeed = 140;

    /// While off, every gameplay camera keeps its pose. It starts off, and outlives scenes.
    static bool CameraEnabled();
    static void SetCameraEnabled(bool isEnabled);
    /// The player's setting for how fast the camera turns. It starts at 0, and outlives scenes.
    static float CameraSpeed();
    static void SetCameraSpeed(float speed);

    void Describe(Fields& fields) override;
    /// After the animators, so that it keeps out of the moving parts where they are drawn this frame.
    int ExecutionOrder() const override { return 1002; }
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool IsFirstPerson() const { return cameraMode == CameraMode::FirstPerson; }
    void Acquire();
    void SnapBehind(Quat rotation);
    void AdoptOutsideTurn();
    void HandleInput();
    void FollowUp(float deltaTime);
    void FollowTarget(float deltaTime);
    void Place(float deltaTime);
    Vec3 BodyShift() const;
    Vec3 WantedPivot() const;
    float JumpLag(Vec3 up) const;
    Vec3 PivotClearOfWalls() const;
    float FreeDistance(Vec3 from, Vec3 direction, float distance, float radius) const;
    Quat ViewRotation(Vec2 swing) const;
    Vec3 Back(Vec2 swing) const override;
    Room RoomAlong(Vec3 back) override;
    void ReadySurroundings(float deltaTime);
    void ShowDistance(Room room, Vec3 back, float deltaTime);

    float _distance = 7.5F;   ///< Metres behind the pivot.
    Vec2 _zoomLimits{3, 12};  ///< Metres.
    float _height =
        1.15F;  ///< Metres from the body's centre to the pivot; above the head, or a wall pushes the camera into it.
    float _eyeHeight = 0.7F;            ///< The same in first person.
    Vec2 _pitchLimits{-35, 80};         ///< Degrees; positive looks down.
    float _followTime = 0.04F;          ///< Seconds by which the pivot trails the body sideways.
    float _verticalFollowTime = 0.13F;  ///< The same for jumps and steps; much longer and the landing is out of sight.
    float _jumpLag = 1.8F;              ///< Metres by which the pivot stays below a high jump.
    /// Metres kept from walls at least; more where the near plane's corners reach farther, as on a wide screen.
    float _radius = 0.35F;
    LayerMask _walls = LayerMask::DefaultQueries();

    Ref<SceneObject> _followed;  ///< Stands in for the middle of a body that can leave its root, such as a ragdoll.

    Ref<CameraInputHandler> _inputHandler;
    bool _isFollowing = false;
    Quat _heading;  ///< The view without its pitch.
    float _pitch = 0;
    Quat _placedRotation;
    Vec3 _pivot{0};
    Vec3 _takeOff{0};
    Vec3 _levelVelocity{0};
    float _verticalVelocity = 0;
    float _shownDistance = 0;
    float _distanceVelocity = 0;

    Ref<Engine::VirtualCamera> _lens;  ///< Whose field of view the picture has.
    float _keptOut = 0;                ///< This frame's metres from walls.
    Engine::LensSurroundings _surroundings;
    CharacterBodies _bodies;  ///< What it leaves out of the scenery.
    Vec3 _clearPivot{0};      ///< This frame's pivot, out of the walls.
    Vec3 _lastBack{0};        ///< The way that this frame last asked about, and what it found.
    Room _lastRoom;
    Engine::ViewDodge _dodge;
};

}  // namespace Cragspire
