#pragma once

#include "core/game.h"
#include "engine/maths/bounds.h"
#include "engine/render/cameras/view_dodge.h"
#include "engine/render/shapes/placed_solid.h"
#include "engine/render/shapes/shape_index.h"

namespace Engine {
class Shape;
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
    void GatherNearSolids(Vec3 pivot);
    struct NearSolid;
    struct NearSolids;
    struct Solid;
    static bool Gather(const Engine::ShapeIndex& index, const Engine::Shape& shape, Vec3 around, float reach,
                       NearSolids& solids);
    static bool GatherNew(const Engine::ShapeIndex& index, const Engine::Shape& shape, Vec3 around, float reach,
                          NearSolids& solids);
    static bool IsStillEnabled(const Engine::ShapeIndex& index, NearSolid& solid);
    void FindCandidates(const Engine::Bounds& around);
    void PlaceSolids();
    bool Touches(const Solid& solid, Vec3 point) const;
    void SolidsAlong(Vec3 from, Vec3 to);
    bool IsBlocked(Vec3 point) const;
    float LastClear(Vec3 from, Vec3 direction, float clear, float blocked) const;
    float DrawnFreeDistance(Vec3 pivot, Vec3 back, float distance);
    void KeepOutOfThin(Vec3 back, float wanted);
    float DrawnFreeSight(Vec3 pivot, Vec3 back, float distance);
    Quat ViewRotation(Vec2 swing) const;
    Vec3 Back(Vec2 swing) const override;
    Room RoomAlong(Vec3 back) override;
    void SolidsInSight();
    void SolidsInSightAlong(Vec3 from, Vec3 to);
    bool Sees(Vec3 eye) override;
    bool IsClear(Vec3 eye, Vec3 point) override;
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
    float _radius = 0.35F;              ///< Metres kept from walls; it must cover the near plane's corners.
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

    /// A drawn solid as a frame meets it, placed where it is this frame.
    struct Solid {
        Engine::Bounds bounds;
        bool isThin = false;
        Engine::PlacedSolid placed;
    };
    /// A drawn solid within the camera's reach. What every frame reads of it comes first.
    struct NearSolid {
        /// Where the index keeps it while it is enabled, so that a frame can tell that it is there, and whether it
        /// changed, without a look at the shape.
        Engine::ShapeIndex::Tenancy tenancy;
        /// The shape's count of changes when it was placed last, for which `solid` holds.
        std::optional<uint32_t> placedAt;
        Solid solid;
        Ref<const Engine::Shape> shape;
    };
    /// The drawn solids within reach, with where each was when it was gathered kept apart, since every frame looks
    /// through those first.
    struct NearSolids {
        std::vector<Engine::Bounds> gathered;
        std::vector<NearSolid> solids;

        void Clear();
        void Add(const Engine::ShapeIndex& index, const Engine::Shape& shape, const Engine::Bounds& bounds);
    };
    NearSolids _nearSolids;
    Vec3 _nearFor{Infinity};  ///< Where the pivot was when they were gathered.
    NearSolids _gathering;    ///< The next such list, as it is made.
    Vec3 _gatheringFor{Infinity};
    size_t _gatheredUpTo = 0;  ///< How many of the shapes it has looked at.
    /// Of the near solids, the places of those whose gathered bounds meet `_candidatesFor`: the frames that follow
    /// look through only these, until what they may meet goes beyond that box or the solids change.
    std::vector<uint32_t> _candidates;
    std::optional<Engine::Bounds> _candidatesFor;
    uint64_t _additionsSeen = 0;        ///< The shape index's additions that it has looked at.
    std::vector<const Solid*> _solids;  ///< Those that this frame may meet.
    std::vector<const Solid*> _behind;  ///< Those along this frame's line of sight.
    /// Those that may stand between the camera and the player.
    struct Across {
        const Solid* solid = nullptr;
        /// A pole, a rail or a ring: too narrow to hide the body unless it is near enough to fill much of the view.
        /// A board, however thin, can hide the body from anywhere.
        bool isNarrow = false;
        Engine::Bounds bounds;  ///< Grown by the clearance kept from them.
    };
    static bool IsNarrow(const Engine::PlacedSolid& solid);
    std::vector<Across> _acrossSight;
    std::vector<const Across*> _acrossHere;  ///< Of those, the ones near the lines from one way back.
    Vec3 _clearPivot{0};                     ///< This frame's pivot, out of the walls.
    Vec3 _lastBack{0};                       ///< The way that this frame last asked about, and what it found.
    Room _lastRoom;
    Engine::ViewDodge _dodge;
};

}  // namespace Cragspire
