#pragma once

#include "core/game.h"
#include "engine/physics/collider.h"

namespace MOSSGATE::StrideKit {

/// Something upright that is climbed along its own up axis. Its collider must be solid: contacts skip triggers.
class Climbable : public Component {
public:
    Collider& collider() const { return *m_collider; }
    Vec3 center() const { return m_collider->GetBounds().Center(); }

    /// From `other` square to the axis.
    Vec3 GetOffsetToPole(const SceneObject& other) const {
        return ProjectOnPlane(center() - other.Position(), Object().Up());
    }
    /// Zero on the axis itself.
    Vec3 GetDirectionToPole(const SceneObject& other) const { return Normalized(GetOffsetToPole(other)); }
    /// Stands `other` parallel to the axis.
    void RotateToPole(SceneObject& other) const { other.RotateWorld(FromTo(other.Up(), Object().Up())); }

protected:
    void Initialize(std::string_view tag, Collider& shape);
    Vec3 extents() const { return m_extents; }

private:
    Ref<Collider> m_collider;
    Vec3 m_extents{0};
};

/// A capsule that a falling player catches hold of, and can circle.
class Pole : public Climbable {
public:
    void OnCreate() override;

    float radius() const { return extents().x; }
    /// Keeps `point` at least `offset` from either end.
    Vec3 ClampPointToPoleHeight(Vec3 point, float offset) const;
};

}  // namespace MOSSGATE::StrideKit
