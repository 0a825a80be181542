#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/geometry/separation.h"

namespace Engine {

class ColliderIndex;
class Dynamics;
class ContactLedger;
class World;

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = LayerMask::DefaultQueries();
    bool hitTriggers = false;
    const SceneObject* ignored = nullptr;  ///< The colliders on this very object are skipped.
};

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
};

/// Queries, triggers and rigid bodies. Queries see every move at once, and allocate nothing.
///
/// A cast gives the nearest hit, and never hits a collider that it overlaps at its start. Its direction need not
/// have unit length, and its distance may be `Infinity`.
class Physics : public Tracked {
public:
    /// Metres within which two solids count as touching.
    static constexpr float ContactOffset = 0.01F;

    explicit Physics(World& world);
    ~Physics() override;

    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = Infinity,
                                      const QueryFilter& filter = {}) {
        return CapsuleCast(origin, origin, 0, direction, distance, filter);
    }
    std::optional<RaycastHit> SphereCast(Vec3 center, float radius, Vec3 direction, float distance = Infinity,
                                         const QueryFilter& filter = {}) {
        return CapsuleCast(center, center, radius, direction, distance, filter);
    }
    /// `top` and `bottom` are the centres of the end spheres.
    std::optional<RaycastHit> CapsuleCast(Vec3 top, Vec3 bottom, float radius, Vec3 direction,
                                          float distance = Infinity, const QueryFilter& filter = {});

    /// Each returns the part of `buffer` that it filled; what does not fit is left out. The pointers hold until the
    /// end of the frame.
    std::span<Collider*> Overlap(const ConvexShape& shape, std::span<Collider*> buffer, const QueryFilter& filter = {});
    std::span<Collider*> OverlapCapsule(Vec3 top, Vec3 bottom, float radius, std::span<Collider*> buffer,
                                        const QueryFilter& filter = {});
    std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                       const QueryFilter& filter = {}) {
        return OverlapCapsule(center, center, radius, buffer, filter);
    }

    /// What moves `collider`, with its object at the given pose, out of `other` where that stands. For two given
    /// poses, call `Penetrate` on two results of `Collider::ShapeAt`.
    static std::optional<Penetration> ComputePenetration(const Collider& collider, Vec3 position, Quat rotation,
                                                         const Collider& other) {
        return Penetrate(collider.ShapeAt(position, rotation), other.GetShape());
    }

    /// Ignored pairs neither collide nor raise triggers; queries are not affected.
    void IgnoreLayerCollision(int layer, int other, bool ignore = true);
    LayerMask LayersTouching(int layer) const { return LayerMask{~_ignoredLayers[layer]}; }

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity) { _gravity = gravity; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterJoint;

    void Step(float deltaTime);
    void FindTriggerContacts();
    void FindTriggerContactsOf(Collider& collider);

    Vec3 _gravity{0, -9.81F, 0};
    std::array<uint32_t, 32> _ignoredLayers{};
    std::unique_ptr<ColliderIndex> _index;
    std::unique_ptr<ContactLedger> _triggers;
    std::unique_ptr<ContactLedger> _collisions;
    std::unique_ptr<Dynamics> _dynamics;
};

}  // namespace Engine
