#pragma once

#include <vector>

#include "core/game.h"

namespace MOSSGATE::StrideKit {

class Entity;

/// A trigger volume that gives the bodies in it a gravity of its own shape.
class GravityField : public Component {
public:
    enum class Shape { Parallel, Box, Sphere, Capsule, Cylinder, Spline, HalfPipe, Disc };

    Shape shape = Shape::Parallel;
    bool inverted = false;      ///< Pushes away; a half pipe is walked on its outside.
    bool detachOnExit = false;  ///< Without it a body keeps the field until another takes over.
    bool resetRotationOnDetach = false;
    int priority = 0;
    float gravityMultiplier = 2;  ///< For `GravityHandler` bodies.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { m_ignoredColliders.clear(); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// A unit vector, or zero where the shape gives no direction.
    Vec3 GetGravityDirectionFrom(Vec3 point) const;
    /// For half a second the field does not take up the body that `other` belongs to.
    void IgnoreCollider(Collider& other);

    // The shape in the world.
    Vec3 center() const { return Object().Position() + Object().Rotation() * m_center; }
    Vec3 size() const { return m_size * Object().WorldScale(); }
    float height() const { return m_height * Object().WorldScale().y; }
    float radius() const { return m_radius * std::max(Object().WorldScale().x, Object().WorldScale().z); }
    /// The half pipe runs along the field's right.
    float halfPipeHeight() const { return m_height * Object().LocalScale().x; }
    float halfPipeRadius() const { return m_radius * std::max(Object().LocalScale().y, Object().LocalScale().z); }

private:
    struct Ignored {
        Ref<SceneObject> body;
        double until;
    };

    /// The entity of `other`, unless it is ignored.
    Entity* ValidEntity(Collider& other) const;
    void HandleEntity(Entity& entity);
    Vec3 UpFrom(Vec3 point) const;

    float m_height = 2;
    float m_radius = 0.5F;
    Vec3 m_center{0};
    Vec3 m_size{1};
    std::vector<Ignored> m_ignoredColliders;
};

}  // namespace MOSSGATE::StrideKit
