/*
 * Turns the gravity field around an object into a pull on its rigid body or, in Transform mode,
 * into an upright stance. The trigger callbacks choose the field and keep it in `m_gravityField`;
 * `Update` or `FixedUpdate`, depending on the mode, then asks it for a direction and applies that.
 * Without a field the last direction stays in force, at the plain strength of the world's gravity.
 */
#include "character/gravity/gravity_handler.h"

#include "character/geometry/game_tags.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace MOSSGATE::StrideKit {

void GravityHandler::Describe(Fields& fields) {
    fields("mode", mode);
}

void GravityHandler::OnStart() {
    if (mode != Mode::Rigidbody) return;
    m_rigidbody = Object().Get<Rigidbody>();
    // The engine's own gravity would otherwise add to the force from `FixedUpdate`.
    m_rigidbody->Configure().useGravity = false;
}

void GravityHandler::UpdateGravityDirection() {
    if (m_gravityField) gravityDirection = m_gravityField->GetGravityDirectionFrom(Object().Position());
}

void GravityHandler::Update() {
    if (mode != Mode::Transform) return;
    UpdateGravityDirection();
    Object().RotateWorld(FromTo(Object().Up(), -gravityDirection));
}

void GravityHandler::FixedUpdate() {
    // In Transform mode `OnStart` leaves the body unset, so this returns at once.
    if (!m_rigidbody || m_rigidbody->IsKinematic()) return;
    UpdateGravityDirection();
    // Only the length of the world's gravity counts: 9.81 with a multiplier of 2 pulls at 19.62
    // along the field's direction.
    const float strength =
        Length(Shared<Physics>().Gravity()) * (m_gravityField ? m_gravityField->gravityMultiplier : 1);
    m_rigidbody->AddForce(gravityDirection * strength, ForceMode::Acceleration);
}

bool GravityHandler::Prefers(const GravityField& field) const {
    if (!m_gravityField) return true;
    if (field.priority != m_gravityField->priority) return field.priority > m_gravityField->priority;
    // At equal priority the nearer centre wins, and a tie keeps the present field.
    return Distance(Object().Position(), field.center()) < Distance(Object().Position(), m_gravityField->center());
}

void GravityHandler::OnTriggerStay(Collider& other) {
    GravityField* field = other.Object().HasTag(GameTags::GravityField) ? other.Object().Find<GravityField>() : nullptr;
    if (field && Prefers(*field)) m_gravityField = field;
}

void GravityHandler::OnTriggerExit(Collider& other) {
    if (m_gravityField && m_gravityField->detachOnExit && &m_gravityField->Object() == &other.Object())
        m_gravityField = nullptr;
}

}  // namespace MOSSGATE::StrideKit
