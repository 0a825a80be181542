#pragma once

#include <vector>

#include "core/game.h"
#include "engine/physics/character_mover.h"

namespace MOSSGATE::StrideKit {

class Entity;

/// Moves a character's capsule through the level. In normal mode it sweeps and slides by itself and its collider is
/// only a trigger, so characters pass through each other; in advance mode the engine's solid mover does the work.
class EntityController : public Component {
public:
    float slopeLimit = Infinity;  ///< Degrees; the body slides down anything steeper.
    float stepOffset = 0.3F;      ///< Metres; lower ledges are stepped onto.
    float skinWidth = 0.005F;     ///< Metres kept from surfaces; at 0 sweeps start inside them and miss.
    Vec3 center{0};
    float radius = 0.5F;  ///< Metres. Call `RefreshCollider` after changing it.
    float height = 2;     ///< Metres from end to end.
    LayerMask collisionLayer = LayerMask::DefaultQueries();
    bool handleCollision = true;  ///< False in advance mode.

    void Describe(Fields& fields) override;
    void OnCreate() override { InitializeColliders(); }
    void OnEnable() override;
    void OnDisable() override;

    /// The trigger capsule.
    CapsuleCollider& collider();
    Bounds bounds() { return collider().GetBounds(); }

    /// Does nothing while disabled.
    void Move(Vec3 motion);
    /// The capsule's bottom stays where it is.
    void Resize(float newHeight);
    void RefreshCollider();
    void IgnoreCollider(Collider& other, bool ignore = true);
    bool IsIgnored(const Collider* other) const;

    /// Forcing normal mode locks it against unforced changes until advance mode is forced.
    void SetCollisionNormal(bool force);
    void SetCollisionAdvance(bool force);

private:
    enum class Pass { Horizontal, Vertical };

    void InitializeColliders();
    void SetMode(bool isNormal);
    void MoveByOwnSweeps(Vec3 motion);
    Vec3 MoveAndSlide(Vec3 position, Vec3 motion, Pass pass) const;
    std::optional<RaycastHit> SweepTest(Vec3 position, Vec3 top, Vec3 bottom, Vec3 direction, float distance) const;
    Vec3 HandlePenetration(Vec3 position) const;
    /// From the capsule's centre to that of its upper sphere.
    Vec3 capsuleOffset() const { return Object().Up() * std::max(height / 2 - radius, 0.0F); }
    QueryFilter Filter() const { return {.layers = collisionLayer, .ignored = &Object()}; }

    Ref<CapsuleCollider> m_collider;
    Ref<CharacterMover> _characterController;
    Ref<Entity> m_entity;
    std::vector<Ref<Collider>> m_ignoredColliders;
    bool _wasForcedCollisionState = false;
};

}  // namespace MOSSGATE::StrideKit
