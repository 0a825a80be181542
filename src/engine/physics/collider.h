#pragma once

#include <cstdint>

#include "engine/physics/geometry/shape.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Physics;
class Rigidbody;

enum class ColliderKind { Box, Sphere, Capsule, Mesh };

/// Gives its object a solid, or a trigger volume. Sizes are in the object's space and scale with it.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    virtual ColliderKind Kind() const = 0;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Reshape(_center, center); }

    /// The body on this object or on its nearest ancestor that has one; null for plain scenery.
    Rigidbody* AttachedBody() const;

    /// The solid where it stands now. Valid until the collider changes.
    const ConvexShape& GetShape() const;
    /// The solid as it would stand with its object at another pose.
    ConvexShape ShapeAt(Vec3 position, Quat rotation) const;
    Bounds GetBounds() const { return GetShape().GetBounds(); }
    /// The world bounds that it would have if its object were not rotated.
    Bounds GetUnrotatedBounds() const;
    /// `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// New at every enabling and 0 while disabled. It orders contacts, and tells a stale one from a fresh one.
    uint32_t Serial() const { return _serial; }
    /// Changes with the collider's dimensions.
    uint32_t ShapeRevision() const { return _shapeRevision; }
    bool ChangedSinceLastStep() const { return _changedSlot >= 0; }
    /// Of two colliders that meet as triggers, at least one must be a mover.
    virtual bool IsMover() const { return _body != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override { FindBody(); }

protected:
    /// The solid at the origin, unrotated, for an object of this scale.
    virtual ConvexShape MakeShape(Vec3 scale) const = 0;

    template <class T>
    void Reshape(T& dimension, T value) {
        if (dimension == value) return;
        dimension = value;
        OnReshaped();
    }

private:
    friend class ColliderIndex;
    friend class Rigidbody;

    void OnReshaped();
    void FindBody();
    void JoinBody(Rigidbody* body);

    bool _isTrigger = false;
    Vec3 _center{0};

    Physics* _physics = nullptr;  ///< Set while enabled.
    Rigidbody* _body = nullptr;   ///< Kept up while enabled.
    uint32_t _serial = 0;
    uint32_t _shapeRevision = 0;
    int _leaf = -1;
    int _staleSlot = -1;
    int _changedSlot = -1;
    mutable bool _placed = false;  ///< Whether `_shape` has the object's pose.
    mutable Vec3 _shapeScale{Infinity};
    mutable ConvexShape _shape;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderKind Kind() const override { return ColliderKind::Box; }

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Reshape(_size, size); }

private:
    ConvexShape MakeShape(Vec3 scale) const override;

    Vec3 _size{1};
};

/// Stays round: the largest of its object's scales applies.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderKind Kind() const override { return ColliderKind::Sphere; }

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    ConvexShape MakeShape(Vec3 scale) const override;

    float _radius = 0.5F;
};

enum class CapsuleAxis { X, Y, Z };

/// `height` is from end to end, and the larger of the two scales across the axis applies to `radius`.
ConvexShape CapsuleShape(float radius, float height, CapsuleAxis axis, Vec3 scale);

class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderKind Kind() const override { return ColliderKind::Capsule; }

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Reshape(_height, height); }

private:
    ConvexShape MakeShape(Vec3 scale) const override { return CapsuleShape(_radius, _height, _axis, scale); }

    float _radius = 0.5F;
    float _height = 1;
    CapsuleAxis _axis = CapsuleAxis::Y;
};

/// The convex hull of a drawn primitive.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderKind Kind() const override { return ColliderKind::Mesh; }

    void SetShape(HullKind shape) { Reshape(_kind, shape); }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Reshape(_size, size); }

private:
    ConvexShape MakeShape(Vec3 scale) const override;

    HullKind _kind = HullKind::Wedge;
    Vec3 _size{1};
    mutable Hull _hull;
};

/// A touch between solids, of which at least one belongs to a simulated body.
struct Collision {
    Collider& collider;     ///< The other side.
    Vec3 point;             ///< The deepest point of contact.
    Vec3 normal;            ///< From the other side towards the receiver.
    Vec3 relativeVelocity;  ///< Of the other side as the receiver saw it before the touch.
};

}  // namespace Engine
