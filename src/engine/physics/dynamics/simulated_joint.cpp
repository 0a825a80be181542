/*
 * Keeps a Bullet cone-twist constraint in line with a character joint. Connect builds it, and
 * rebuilds it when a body is exchanged or its frame shifts; NoticeMove follows a fixed anchor, and
 * Project limits the gap left between the two ends.
 */
#include "engine/physics/dynamics/simulated_joint.h"

#include "engine/scene/scene_object.h"

namespace Engine {

SimulatedJoint::SimulatedJoint(CharacterJoint& owner) : _owner(owner), _ownBody(owner.Object().Find<Rigidbody>()) {}

void SimulatedJoint::Connect(Solver& solver, SimulatedBody* own, SimulatedBody* connected) {
    if (!own) return;
    // Revisions only rise, so for the same two bodies an equal sum means that neither has changed.
    const int revisions = own->Revision() + (connected ? connected->Revision() : 0);
    if (own == _own && connected == _connected && revisions == _revisions) return;
    Release();
    _solver = &solver;
    _own = own;
    _connected = connected;
    _revisions = revisions;

    const btTransform farFrame = ToBullet(_owner.ConnectedFrame());
    if (!connected) {
        // Mass 0 makes the peg immovable. It stays out of the scene, as the constraint only needs
        // its transform.
        _peg = std::make_unique<btRigidBody>(0, nullptr, nullptr);
        _peg->setWorldTransform(farFrame);
    }
    btRigidBody& near = own->Body();
    btRigidBody& far = connected ? connected->Body() : *_peg;
    _constraint =
        std::make_unique<btConeTwistConstraint>(far, near, far.getWorldTransform().inverseTimes(farFrame),
                                                near.getWorldTransform().inverseTimes(ToBullet(_owner.OwnFrame())));
    // Below this Bullet takes a limit for none at all.
    constexpr float NarrowestSwing = 0.06F;
    // A limit of 2 degrees, about 0.035 radians, is widened to 0.06.
    const float swing = std::max(Radians(_owner._swingLimit), NarrowestSwing);
    _constraint->setLimit(swing, swing, Radians(_owner._twistLimit));
    // The `true` stops the two joined bodies from colliding with each other.
    solver.Scene().addConstraint(_constraint.get(), true);
}

void SimulatedJoint::ReleaseFrom(const SimulatedBody& body) {
    if (&body == _own || &body == _connected) Release();
}

void SimulatedJoint::NoticeMove() {
    if (!_peg) return;
    const btTransform frame = ToBullet(_owner.ConnectedFrame());
    if (frame == _peg->getWorldTransform()) return;
    _peg->setWorldTransform(frame);
    _own->Owner().WakeUp();
}

void SimulatedJoint::Project() {
    if (!_constraint || !_owner.projection.enabled) return;
    btRigidBody& body = _own->Body();
    const Vec3 gap =
        FromBullet(_constraint->getRigidBodyA().getWorldTransform() * _constraint->getAFrame().getOrigin() -
                   body.getWorldTransform() * _constraint->getBFrame().getOrigin());
    // With a gap of 0.3 and 0.1 allowed, the body moves by 0.2; a gap within the allowance moves
    // nothing.
    body.translate(ToBullet(gap - ClampLength(gap, _owner.projection.distance)));
}

void SimulatedJoint::Release() {
    // The constraint refers to the peg, so it must go first.
    if (_constraint) _solver->Scene().removeConstraint(_constraint.get());
    _constraint.reset();
    _peg.reset();
    _own = _connected = nullptr;
}

}  // namespace Engine
