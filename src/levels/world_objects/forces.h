#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

/// A solid that throws up whoever comes down on it, and gives back the moves of the air.
class Spring final : public Component, public IEntityContact {
public:
    float force = 25;  ///< Metres a second.
    SoundClip clip;

    void Describe(Fields& fields) override;
    void OnStart() override { Object().SetTag(GameTags::Spring); }
    void OnEntityContact(Entity& entity) override;

    /// Does nothing to a player who is rising.
    void ApplyForce(Player& player) const;
};

/// Carries what stands on it along its forward.
class ConveyorBelt final : public Component, public IEntityContact {
public:
    float speed = 5;  ///< Metres a second.

    void Describe(Fields& fields) override { fields("speed", speed); }
    void OnEntityContact(Entity& entity) override;
    void OnCollisionStay(const Collision& collision) override;

    Vec3 velocity() const { return Object().Forward() * speed; }
};

/// A volume that pushes players along its up.
class ForceField final : public Component {
public:
    float force = 75;  ///< Metres a second squared; it lifts only if it beats the player's gravity.

    void Describe(Fields& fields) override { fields("force", force); }
    void OnStart() override { Object().Get<Collider>().SetTrigger(true); }
    void OnTriggerStay(Collider& other) override;
};

/// Keeps a rigid body afloat in water.
class Buoyancy final : public Component {
public:
    float force = 10;  ///< Newtons for each metre from the surface.

    void Describe(Fields& fields) override { fields("force", force); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace MOSSGATE::StrideKit
