#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

enum class ForceMode {
    Force,           ///< Acts for one step, and moves heavy bodies less.
    Acceleration,    ///< Acts for one step, whatever the mass.
    Impulse,         ///< Acts at once, and moves heavy bodies less.
    VelocityChange,  ///< Acts at once, whatever the mass.
};

enum class Interpolation { None, Interpolate, Extrapolate };

/// All but `Discrete` sweep a fast body so that it cannot pass through a wall.
enum class CollisionDetection { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

/// The world axes along and about which a body may move: 1 is free, 0 is frozen.
struct BodyFreedom {
    Vec3 position{1};
    Vec3 rotation{1};
};

/// Makes one body of the colliders on its object and below it. A kinematic body is moved by its transform and only
/// meets triggers and pushes others; any other is simulated. Angular velocities are in radians a second.
class Rigidbody : public Component {
public:
    /// What the simulation reads anew at every step.
    struct Settings {
        float mass = 1;             ///< Kilograms.
        float drag = 0;             ///< The share of the velocity that is lost in a second, roughly.
        float angularDrag = 0.05F;  ///< The same for spin; near 0 a ball never stops rolling.
        float friction = 0.6F;
        float bounciness = 0;  ///< The share of the speed that an impact gives back.
        bool useGravity = true;
        Interpolation interpolation = Interpolation::None;
        CollisionDetection collisionDetection = CollisionDetection::Discrete;
        BodyFreedom freedom;
        int solverIterations = 6;
        int solverVelocityIterations = 1;
    };

    void Describe(Fields& fields) override;

    const Settings& GetSettings() const { return _settings; }
    /// For changes, which wake the body: `body.Configure().useGravity = false`.
    Settings& Configure();

    bool IsKinematic() const { return _isKinematic; }
    /// A body that turns kinematic loses its velocity.
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);
    Vec3 CenterOfMass() const;
    /// The enabled ones, triggers included.
    std::span<Collider* const> Colliders() const { return _colliders; }

    /// Forces do nothing to a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Fades to nothing at `radius` (0: never). `upwardBias` lowers the apparent centre, which throws things up.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardBias = 0,
                           ForceMode mode = ForceMode::Force);

    /// The same as writing the transform: a kinematic body carries and pushes what it touches, another is put there.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsSleeping() const { return !_awake; }
    void WakeUp() { _awake = true; }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class Collider;
    friend class SimulatedBody;

    float Mass() const;
    void AddAngularImpulse(Vec3 impulse);
    void Simulate(bool simulated);
    Vec3 AsImpulse(Vec3 force, ForceMode mode) const;

    Settings _settings;
    bool _isKinematic = false;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};

    Physics* _physics = nullptr;  ///< Set while enabled.
    std::vector<Collider*> _colliders;
    Vec3 _angularImpulse{0};  ///< Waits for the next step, when the inertia is known.
    bool _awake = true;
    bool _reconfigured = true;  ///< The settings or the colliders have changed since the last step.
};

}  // namespace Engine
