#pragma once

#include "character/player/player.h"
#include "engine/physics/rigidbody.h"

namespace MOSSGATE::StrideKit {

/// A rigid body that a player can carry and throw at enemies, and that may return to its place when it is lost.
class Pickable final : public Component, public IEntityContact, public IPickable {
public:
    Vec3 offset{0};              ///< In the holder's slot.
    float releaseOffset = 0.5F;  ///< Metres along the throw, to clear the thrower.
    bool autoRespawn = false;
    bool respawnOnHitHazards = false;
    float respawnHeightLimit = -100;  ///< Metres.
    bool attackEnemies = true;
    int damage = 1;
    float minDamageSpeed = 5;  ///< Metres a second.
    Event<> onPicked;
    Event<> onReleased;
    Event<> onRespawn;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;
    void OnEntityContact(Entity& entity) override;
    void OnTriggerEnter(Collider& other) override { EvaluateHazardRespawn(other); }
    void OnCollisionEnter(const Collision& collision) override { EvaluateHazardRespawn(collision.collider); }

    bool beingHold() const { return m_beingHold; }
    void PickUp(SceneObject& slot) override;
    void Release(Vec3 direction, float force) override;
    void Respawn();
    Event<>& RespawnEvent() override { return onRespawn; }

private:
    Rigidbody& Body() const { return Object().Get<Rigidbody>(); }
    void SetHeld(bool isHeld);
    void EvaluateHazardRespawn(const Collider& other);

    Pose m_initialPose;
    Ref<SceneObject> m_initialParent;
    Interpolation m_interpolation = Interpolation::None;
    bool m_beingHold = false;
};

}  // namespace MOSSGATE::StrideKit
