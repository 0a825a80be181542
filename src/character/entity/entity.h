#pragma once

#include "character/entity/entity_controller.h"
#include "character/entity/entity_state.h"

namespace MOSSGATE::StrideKit {

class GravityField;
class Platform;

/// Implemented by a component that reacts when an entity touches a solid collider of its object.
class IEntityContact {
public:
    virtual ~IEntityContact() = default;
    /// Called in every frame of the touch.
    virtual void OnEntityContact(Entity& entity) = 0;
};

struct EntityEvents {
    Event<> OnGroundEnter;
    Event<> OnGroundExit;
    Event<> OnRailsEnter;
    Event<> OnRailsExit;

    void Describe(Fields& fields);
};

/// What a volume scales a body's motion by.
struct MotionMultipliers {
    float accelerationMultiplier = 1;
    float topSpeedMultiplier = 1;
    float decelerationMultiplier = 1;
    float turningDragMultiplier = 1;
    float gravityMultiplier = 1;
};

/// For a direction, `Self` is the frame whose y is the body's up: the world's, unless gravity has tilted the body.
enum class Space { World, Self };

/// The body of every character. Each frame it finds the ground, lets its current state set the velocity, moves its
/// capsule and reports what it touches. It rests until its owner calls `Build`.
class Entity : public Component {
public:
    /// Input and platforms update before the bodies, and cameras after them.
    static constexpr int UpdateOrder = 10;

    EntityEvents entityEvents;
    bool rotateToGround = false;  ///< Lets it stand on ground beyond the slope limit while it is fast enough.
    float minSpeedToFall = 5;     ///< Metres a second; below it the body drops off such ground.
    float maxCeilingAngle = 60;   ///< Degrees; a steeper ceiling does not end a jump.
    bool manualUpdate = false;    ///< The owner calls `EntityUpdate` itself.

    /// Metres a second, in world space. On the ground it includes the downward push of `SnapToGround`.
    Vec3 velocity{0};
    MotionMultipliers multipliers;
    Ref<GravityField> gravityField;

    // Set by `Build`.
    Ref<EntityController> controller;
    Ref<EntityStateManager> states;

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return UpdateOrder; }
    void Update() override;
    void LateUpdate() override;

    /// May be called while the object is inactive.
    virtual void Build();
    void EntityUpdate();
    virtual void ApplyDamage(int /*amount*/, Vec3 /*origin*/) {}
    /// While flying the body ignores gravity, slopes and platforms, and steers by the camera.
    virtual bool IsFlying() const { return false; }

    // The capsule.

    /// Its centre, in the world.
    Vec3 position() const { return Object().Position() + Object().Rotation() * center(); }
    Vec3 center() const { return controller ? controller->center : Vec3(0); }
    float radius() const { return controller->radius; }
    float height() const { return controller ? controller->height : 1; }
    float originalHeight() const { return m_originalHeight; }
    /// Where the centre would be if the capsule had not been resized.
    Vec3 unsizedPosition() const { return position() + Object().Up() * ((m_originalHeight - height()) / 2); }
    /// The highest point that it can step onto.
    Vec3 stepPosition() const { return position() - Object().Up() * (height() / 2 - controller->stepOffset); }
    /// Metres moved in the last frame.
    float positionDelta() const { return m_positionDelta; }
    void ResizeCollider(float newHeight) { controller->Resize(newHeight); }
    void UseCustomCollision(bool isCustom) { controller->handleCollision = !isCustom; }

    // The velocity and the axes in `Space::Self`.

    Vec3 localVelocity() const { return ToSelf(velocity); }
    void SetLocalVelocity(Vec3 value) { velocity = FromSelf(value); }
    /// Exactly zero below 1 cm a second.
    Vec3 lateralVelocity() const;
    void SetLateralVelocity(Vec3 value);
    float verticalSpeed() const { return localVelocity().y; }
    void SetVerticalSpeed(float speed);
    Vec3 verticalVelocity() const { return Axis::Up * verticalSpeed(); }
    void SetVerticalVelocity(Vec3 value) { SetVerticalSpeed(value.y); }
    Vec3 localForward() const { return ToSelf(Object().Forward()); }
    Vec3 localRight() const { return ToSelf(Object().Right()); }
    Vec3 ToSelf(Vec3 world) const;
    Vec3 FromSelf(Vec3 self) const;
    /// Seconds for which it has been falling.
    float fallDuration() const { return m_fallDuration; }

    // The ground.

    bool isGrounded() const { return m_isGrounded; }
    /// When it last left the ground, in game time.
    double lastGroundTime() const { return m_lastGroundTime; }
    /// The last ground that it stood on.
    const RaycastHit& groundHit() const { return m_groundHit; }
    Vec3 groundNormal() const { return m_groundHit.normal; }
    float groundAngle() const { return Angle(Axis::Up, groundNormal()); }
    /// Level, and pointing downhill.
    Vec3 localSlopeDirection() const { return Normalized(Horizontal(groundNormal())); }
    /// Slope mode: it slides on ground of the "Slope" layer.
    bool isSlope() const { return _isSlope; }
    /// Whether that layer is straight below a grounded body; if so the slope flag is set.
    bool OnSlopingGround();
    Platform* platform() const { return m_platform.Get(); }
    /// Takes up what comes with holding on to `ground`: slope mode, or a ride.
    void HandlePlatform(Collider& ground);
    void ExitMovingPlatform();

    bool onRails() const { return m_onRails; }
    void EnterRail();
    void ExitRail();
    /// The rail's collider within reach below the body, or null.
    Collider* FindRail() const;

    // Gravity fields.

    Vec3 CurrentWorldUp() const;
    virtual bool CanChangeToGravityField(const GravityField& field) const { return gravityField.Get() != &field; }
    /// Keeps the field from turning the body for so many seconds.
    void LockGravity(float duration) { m_lockGravityTime = Time().Now() + duration; }

    // Queries. They skip triggers and the body itself.

    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance,
                                      LayerMask layers = LayerMask::DefaultQueries()) const;
    /// `distance` counts from the capsule's surface.
    std::optional<RaycastHit> CapsuleCast(Vec3 direction, float distance,
                                          LayerMask layers = LayerMask::DefaultQueries()) const;
    /// A sphere of the capsule's radius; `distance` counts from the centre to the sphere's far side.
    std::optional<RaycastHit> SphereCast(Vec3 direction, float distance,
                                         LayerMask layers = LayerMask::DefaultQueries()) const;
    /// What the capsule, grown by `skinOffset`, would overlap with its centre `at` a point.
    std::span<Collider*> OverlapEntity(Vec3 at, std::span<Collider*> buffer, float skinOffset = 0) const;
    /// Only static scenery that is no hazard is in the way.
    bool FitsIntoPosition(Vec3 at) const;

    // What states move it with. Directions are in `Space::Self`; rates are per second.

    /// A direction shorter than 1 scales the top speed. At full length a higher speed is kept.
    void Accelerate(Vec3 direction, float turningDrag, float acceleration, float topSpeed);
    void Decelerate(float deceleration);
    void Gravity(float gravity);
    /// Pushes the body down "Slope" ground, whichever way it moves.
    void SlopeFactor(float downwardForce);
    void SnapToGround(float force);
    void FaceDirection(Vec3 direction, Space space = Space::Self);
    void FaceDirection(Vec3 direction, float degreesPerSecond);
    /// Tilts the body by the shortest way, so that its up is `up`.
    void AlignUp(Vec3 up) { Object().RotateWorld(FromTo(Object().Up(), up)); }
    /// Levels the body and keeps its heading.
    void ResetRotation();

protected:
    virtual bool EvaluateLanding(const RaycastHit& hit) const;
    virtual void UpdateGravityField();
    virtual void OnSlopeModeChanged(bool /*isSlope*/) {}
    /// The last step of each update.
    virtual void OnUpdate() {}
    /// Call it after a jump in space, which must not count as movement.
    void ForgetLastPosition();

private:
    /// The turn that a flying body makes once the camera has moved.
    struct PendingTurn {
        Quat target;
        float degrees = 0;
    };

    bool IsSimulated() const { return controller && controller->IsEnabled(); }
    QueryFilter Filter(LayerMask layers) const { return {.layers = layers, .ignored = &Object()}; }
    const SceneObject& SteeringCamera() const;

    void HandleGround();
    std::optional<RaycastHit> ProbeGround() const;
    void EnterGround(const RaycastHit& hit);
    void HandleGroundFall();
    void ExitGround();
    void SetSlopeMode(bool isSlope);
    void EnterMovingPlatform(Collider& ground);
    void HandleCeiling();
    void UpdateGroundRotation();
    void TiltWithVelocity(Vec3 up);
    void HandleContacts();
    void InvokeContacts(Collider& other);
    void HandleSpline();
    void HandlePosition();

    Ref<SceneObject> _camera;  ///< By default the main camera.
    Ref<Platform> m_platform;
    RaycastHit m_groundHit;
    PendingTurn m_pendingTurn;
    Vec3 m_lastPosition{0};
    double m_lastGroundTime = 0;
    double m_lockGravityTime = 0;
    float m_positionDelta = 0;
    float m_fallDuration = 0;
    float m_originalHeight = 0;
    float m_slopingGroundAngle = DefaultLandingAngle;
    int m_slopeLayer = 0;
    int m_platformLayer = 0;
    bool m_isGrounded = true;
    bool m_onRails = false;
    bool _isSlope = false;

    static constexpr float DefaultLandingAngle = 70;  ///< Degrees; steeper ground is not landed on.
};

}  // namespace MOSSGATE::StrideKit
