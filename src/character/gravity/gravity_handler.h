#pragma once

#include "character/gravity/gravity_field.h"
#include "engine/physics/rigidbody.h"

namespace MOSSGATE::StrideKit {

/// Lets gravity fields act on what is no character: it pulls a rigid body, or stands a plain object upright.
class GravityHandler : public Component {
public:
    enum class Mode { Rigidbody, Transform };

    Mode mode = Mode::Rigidbody;
    Vec3 gravityDirection = Axis::Down;  ///< Outside every field it stays as it was.

    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void UpdateGravityDirection();
    bool Prefers(const GravityField& field) const;

    Ref<Rigidbody> m_rigidbody;
    Ref<GravityField> m_gravityField;
};

}  // namespace MOSSGATE::StrideKit
