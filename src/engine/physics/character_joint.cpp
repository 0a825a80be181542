/*
 * Connects a body to another one, or to the world, through two frames that coincide when the joint
 * is created. Their later difference shows how far the joint has swung, twisted or come apart.
 */
#include "engine/physics/character_joint.h"

#include "engine/content/fields.h"
#include "engine/physics/dynamics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {

void CharacterJoint::Describe(Fields& fields) {
    fields("connectedBody", _connectedBody);
    fields("anchor", _anchor);
    fields("axis", _axis);
    fields("twistLimit", _twistLimit);
    fields("swingLimit", _swingLimit);
    fields("enableProjection", projection.enabled);
    fields("projectionDistance", projection.distance);
}

void CharacterJoint::OnCreate() {
    for (SceneObject* above = Object().Parent(); above && !_connectedBody; above = above->Parent()) {
        _connectedBody = above->Find<Rigidbody>();
    }
    // Stores the rest pose as the connected side sees it; without a body this is a fixed pose in
    // the world.
    _frameOnConnected = _connectedBody ? _connectedBody->Object().WorldPose().ToLocal(OwnFrame()) : OwnFrame();
}

void CharacterJoint::OnEnable() {
    Shared<Physics>()._dynamics->Add(*this);
}

void CharacterJoint::OnDisable() {
    Shared<Physics>()._dynamics->Remove(*this);
}

Pose CharacterJoint::OwnFrame() const {
    // Turns the x axis onto the limb, from which twist and swing are told apart.
    return Object().WorldPose() * Pose{_anchor, FromTo(Axis::Right, _axis)};
}

Pose CharacterJoint::ConnectedFrame() const {
    return _connectedBody ? _connectedBody->Object().WorldPose() * _frameOnConnected : _frameOnConnected;
}

}  // namespace Engine
