#pragma once

#include "engine/physics/dynamics/solver.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

/// The solver's side of a rigid body that is not kinematic.
class SimulatedBody : public Participant {
public:
    SimulatedBody(Solver& solver, Rigidbody& owner);
    ~SimulatedBody() override;

    Rigidbody& Owner() const { return _owner; }
    btRigidBody& Body() { return _body; }
    /// Rises whenever the frame of `Body()` shifts within the object.
    int Revision() const { return _revision; }
    Bounds GetBounds() const;
    /// Where the body may get to within a step.
    Bounds Reach(float deltaTime) const;

    /// Follows, and wakes, when someone else has moved the object.
    void NoticeMove();
    /// Hands the solver what the game has changed since the last step.
    void Push(Vec3 gravity, float deltaTime);
    /// Takes the result of a step.
    void Pull();
    /// Puts the object where the body is `progress` of the way through the next step, as its interpolation has it.
    void Show(float progress, float deltaTime);
    void ShowExactly() { ShowAt(_pose); }
    bool IsInterpolated() const { return _owner._settings.interpolation != Interpolation::None; }

    Collider* ColliderOf(int part) const override;
    Vec3 EntryVelocity() const override { return _entryVelocity; }

private:
    struct Part {
        Ref<Collider> collider;
        uint32_t revision;
        std::unique_ptr<btCollisionShape> solid;
    };

    bool IsShapeCurrent() const;
    void BuildShape();
    void ApplySettings();
    void ShowAt(const Pose& pose);

    Solver& _solver;
    Rigidbody& _owner;
    std::vector<Part> _parts;
    std::unique_ptr<btCompoundShape> _compound;
    btSphereShape _speck{0.01F};  ///< Stands in for a body without solids, and touches nothing.
    btRigidBody _body{1, nullptr, &_speck};
    btTransform _frame = btTransform::getIdentity();  ///< Of `_body`, in the object's unscaled space.
    Vec3 _builtScale{Infinity};
    float _thickness = 0;  ///< The radius of a sphere that fits inside.
    int _revision = 0;

    Pose _pose;          ///< The object's true pose.
    Pose _previousPose;  ///< The same, a step earlier.
    Pose _shown;         ///< What the object read after it was last written.
    Vec3 _entryVelocity{0};
};

}  // namespace Engine
