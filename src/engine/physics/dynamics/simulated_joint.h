#pragma once

#include "engine/physics/character_joint.h"
#include "engine/physics/dynamics/simulated_body.h"

namespace Engine {

/// The solver's side of a character joint, which only holds a constraint while its own body is simulated.
class SimulatedJoint {
public:
    explicit SimulatedJoint(CharacterJoint& owner);
    ~SimulatedJoint() { Release(); }

    CharacterJoint& Owner() const { return _owner; }
    Rigidbody* OwnBody() const { return _ownBody.Get(); }
    Rigidbody* ConnectedBody() const { return _owner._connectedBody.Get(); }

    /// Without `connected`, the body hangs from something that it cannot move.
    void Connect(Solver& solver, SimulatedBody* own, SimulatedBody* connected);
    /// Must be called before a body that it may join goes away.
    void ReleaseFrom(const SimulatedBody& body);
    /// Wakes the body when the immovable end has moved.
    void NoticeMove();
    /// Closes a gap that the last step left.
    void Project();

private:
    void Release();

    CharacterJoint& _owner;
    Ref<Rigidbody> _ownBody;
    Solver* _solver = nullptr;
    SimulatedBody* _own = nullptr;
    SimulatedBody* _connected = nullptr;
    int _revisions = 0;
    std::unique_ptr<btRigidBody> _peg;  ///< Stands in for the connected body.
    std::unique_ptr<btConeTwistConstraint> _constraint;
};

}  // namespace Engine
