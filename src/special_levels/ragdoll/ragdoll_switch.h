#pragma once

#include "levels/player/dead_zone.h"
#include "special_levels/ragdoll/body_group.h"

namespace Cragspire::Levels::Rope {

/// Marks a collider that knocks characters over.
class RagdollTrigger final : public Component {};

/// Marks a volume in which a fallen player stays down.
class RagdollAlwaysZone final : public Component {};

/// Turns its character into a ragdoll when a `RagdollTrigger` touches it, and a while later stands it up where it lies.
class RagdollEnableOnTriggerBase : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void FixedUpdate() override;
    void LateUpdate() override;

    bool IsRagdoll() const { return _needToUpdate; }
    /// Where the bones lie, which the character's root does not follow until the end.
    Vec3 BodyPosition() const { return _skinBody->Position(); }
    /// The ragdoll lasts its whole time from now.
    void ResetTimer() { _iterator = 0; }
    /// Ends a ragdoll at once.
    void ResetRagdoll();

protected:
    virtual void InternalInit() {}
    virtual void InternalSetRagdoll() {}
    virtual void InternalResetRagdoll() {}
    /// In every frame of a ragdoll, once the bones are where they will be drawn.
    virtual void InternalStep() {}
    /// A death during a ragdoll.
    virtual void OnDeadZoneEnter() { ResetBody(); }

    void ResetBody();
    SceneObject& SkinBody() const { return *_skinBody; }

private:
    void SetRagdoll();
    void SetStandingPartsOn(bool isOn) const;
    Vec3 StandingPosition() const;

    Ref<RagdollRig> _ragdollRig;
    Ref<DeadZoneTriggerHandler> _deadZone;
    float _dropForce = 10;            ///< A fifth of the speed, in m/s, at which it is thrown along the world's +x.
    float _timeToDisableRagdoll = 4;  ///< Seconds.
    std::vector<Ref<Component>> _componentsToDisable;
    std::vector<Ref<SceneObject>> _objectsToDisable;
    Ref<SceneObject> _mainBody;  ///< The character's root, which stays behind until the end.
    Ref<SceneObject> _skinBody;  ///< The root of its bones.

    std::vector<Pose> _restPoses;  ///< Local, of the rig's bodies.
    Vec3 _mainToSkinOffset{0};
    float _iterator = 0;  ///< Seconds of the running ragdoll.
    bool _needToUpdate = false;
};

/// Keeps a ragdoll going while it touches a `RagdollAlwaysZone`. It starts none.
class RagdollZoneSensor final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerStay(Collider& other) override;

private:
    Ref<RagdollEnableOnTriggerBase> _ragdollZoneSensor;
};

}  // namespace Cragspire::Levels::Rope
