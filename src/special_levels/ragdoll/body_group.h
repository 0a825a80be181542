#pragma once

#include "core/game.h"
#include "engine/physics/character_joint.h"

namespace Engine {
class Animator;
}

namespace Cragspire::Levels::Rope {

/// Applies one physics setting at once to all the bodies of a figure.
class BodyGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    const std::vector<Ref<Rigidbody>>& Rigidbodies() const { return rigidbodies; }

    /// Collects the bodies on and below its object, and the colliders there and above it.
    void RefreshComponents();
    /// Gives every body the settings of its fields. Throws when there is no body.
    void ApplyAll();

    /// Kinematic bodies follow the animator, and their solid colliders are off.
    void SetKinematic(bool status);
    void SetGravity(bool status) { Set(&Rigidbody::Settings::useGravity, status); }
    /// Both throw for a negative count.
    void SetSolverIterations(int count);
    void SetVelocitySolverIterations(int count);
    void SetInterpolation(Interpolation mode) { Set(&Rigidbody::Settings::interpolation, mode); }
    void SetCollisionDetectionMode(CollisionDetection mode) { Set(&Rigidbody::Settings::collisionDetection, mode); }
    /// Shares the total mass out evenly, and sets the drag.
    void AffectMassWithMultiplier();
    void UnfreezeAll() { Set(&Rigidbody::Settings::freedom, BodyFreedom{}); }

    void AddForce(Vec3 direction, float force, ForceMode mode) const;
    void AddTorque(Vec3 direction, float force, ForceMode mode) const;
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsMultiplier, ForceMode mode) const;

protected:
    virtual void OnRefresh() {}
    virtual void OnApply() {}

private:
    void DescribeOperations(Fields& fields);

    template <class T>
    void Set(T Rigidbody::Settings::* setting, T value) {
        for (const Ref<Rigidbody>& body : rigidbodies) body->Configure().*setting = value;
    }

    Interpolation rigidbodyInterpolation = Interpolation::None;
    CollisionDetection collisionDetectionMode = CollisionDetection::Discrete;
    bool kinematic = false;
    bool useGravity = true;
    bool applySolverIterations = false;
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    bool applyMassSettings = false;
    float totalMass = 60;  ///< Kilograms.
    float massMultiplier = 1;
    float allDrag = 1;  ///< Linear and angular.
    bool unfreezeAllRigidbodies = false;
    bool refreshOnCreate = false;
    bool applyOnCreate = false;
    std::vector<Ref<Rigidbody>> rigidbodies;
    std::vector<Ref<Collider>> colliders;
    Ref<Animator> _animator;
};

/// A group of bodies that hang together by joints.
class RagdollRig final : public BodyGroup {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<CharacterJoint>>& CharacterJoints() const { return characterJoints; }

    void EnableRagdoll();
    void DisableRagdoll();
    /// Sets every joint to pull itself together, and keeps ragdolls from colliding with themselves and each other.
    void StabiliseJoints();

    void SetProjectionStatus(bool status);
    void SetPreprocessingStatus(bool status);
    void SetProjectionDistance(float distance);
    void SetProjectionAngle(float angle);

private:
    static constexpr float DefaultProjectionDistance = 0.1F;
    static constexpr float DefaultProjectionAngle = 180;

    void OnRefresh() override;
    void OnApply() override;

    std::string ragdollLayer = "Ragdoll";
    bool enableProjection = true;
    bool enablePreprocessing = true;
    float projectionDistance = DefaultProjectionDistance;
    float projectionAngle = DefaultProjectionAngle;
    std::vector<Ref<CharacterJoint>> characterJoints;
};

}  // namespace Cragspire::Levels::Rope
