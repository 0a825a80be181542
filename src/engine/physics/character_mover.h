#pragma once

#include "engine/physics/physics.h"

namespace Engine {

/// An upright, solid capsule that walks: `Move` slides it along walls, over low steps and down steep faces.
/// While enabled it raises trigger events without a rigid body. Its owner's queries skip it with
/// `QueryFilter::ignored`.
class CharacterMover : public Collider {
public:
    /// What the last move ran into.
    struct Touches {
        bool below = false;
        bool sides = false;
        bool above = false;
    };

    void Describe(Fields& fields) override;
    ColliderKind Kind() const override { return ColliderKind::Capsule; }
    bool IsMover() const override { return true; }

    /// Does nothing while disabled.
    Touches Move(Vec3 motion);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Reshape(_height, height); }
    void SetSkinWidth(float metres) { _skinWidth = metres; }

private:
    ConvexShape MakeShape(Vec3 scale) const override { return CapsuleShape(_radius, _height, CapsuleAxis::Y, scale); }

    float _radius = 0.5F;
    float _height = 2;
    float _stepOffset = 0.3F;  ///< Metres; the highest ledge that it walks onto.
    float _slopeLimit = 50;    ///< Degrees; it cannot walk up anything steeper.
    float _skinWidth = 0.01F;  ///< Metres kept from surfaces; at 0 casts would start inside them and miss.
};

}  // namespace Engine
