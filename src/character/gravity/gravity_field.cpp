/*
 * Gives the direction of gravity around a shape and decides which field holds an entity. While a
 * body stays in the trigger, the field tries to claim it by writing itself into the entity's
 * gravityField, and leaving may clear that again. Each field keeps its own list of bodies that it
 * ignores for a while.
 */
#include "character/gravity/gravity_field.h"

#include "character/entity/entity.h"
#include "character/geometry/game_tags.h"
#include "character/gravity/gravity_helper.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void GravityField::Describe(Fields& fields) {
    fields("shape", shape);
    fields("m_height", m_height);
    fields("m_radius", m_radius);
    fields("m_center", m_center);
    fields("m_size", m_size);
    fields("inverted", inverted);
    fields("detachOnExit", detachOnExit);
    fields("resetRotationOnDetach", resetRotationOnDetach);
    fields("priority", priority);
    fields("gravityMultiplier", gravityMultiplier);
}

void GravityField::OnCreate() {
    Object().SetTag(GameTags::GravityField);
}

Vec3 GravityField::GetGravityDirectionFrom(Vec3 point) const {
    // A half pipe already takes the inversion in UpFrom; flipping it here too would cancel it.
    return inverted && shape != Shape::HalfPipe ? UpFrom(point) : -UpFrom(point);
}

Vec3 GravityField::UpFrom(Vec3 point) const {
    switch (shape) {
        case Shape::Box: return GravityHelper::GetUpDirectionFromBox(*this, point);
        case Shape::Sphere: return GravityHelper::GetUpDirectionFromSphere(*this, point);
        case Shape::Capsule: return GravityHelper::GetUpDirectionFromCapsule(*this, point);
        case Shape::Cylinder: return GravityHelper::GetUpDirectionFromCylinder(*this, point);
        case Shape::HalfPipe: return GravityHelper::GetUpDirectionFromHalfPipe(*this, point, !inverted);
        case Shape::Disc: return GravityHelper::GetUpDirectionFromDisc(*this, point);
        case Shape::Parallel:
        case Shape::Spline: break;
    }
    return Object().Up();
}

void GravityField::IgnoreCollider(Collider& other) {
    constexpr double IgnoreTime = 0.5;
    // Dropping expired entries on each call keeps the list short. An entry made at 10.0 holds
    // until just before 10.5.
    std::erase_if(m_ignoredColliders, [](const Ignored& entry) { return entry.until <= Time().Now(); });
    m_ignoredColliders.push_back({other.Object(), Time().Now() + IgnoreTime});
}

Entity* GravityField::ValidEntity(Collider& other) const {
    const auto isThis = [&](const Ignored& entry) {
        return entry.body == &other.Object() && Time().Now() < entry.until;
    };
    if (!GameTags::IsEntity(other) || std::ranges::any_of(m_ignoredColliders, isThis)) return nullptr;
    Entity* entity = other.Object().Find<Entity>();
    // HandleEntity uses the controller unchecked, so an entity without one is turned away.
    return entity && entity->controller ? entity : nullptr;
}

void GravityField::OnTriggerStay(Collider& other) {
    if (Entity* entity = ValidEntity(other)) HandleEntity(*entity);
}

// A higher priority takes the body at once and a lower one never does. Between equals the body
// must be airborne, rising and moving towards this field's centre.
void GravityField::HandleEntity(Entity& entity) {
    if (!entity.CanChangeToGravityField(*this)) return;
    GravityField* rival = entity.gravityField.Get();
    if (rival && rival->priority > priority) return;
    if (rival && rival->priority == priority) {
        const bool jumpsTowardsThis = !entity.isGrounded() && entity.verticalSpeed() > 0 &&
                                      Dot(entity.velocity, center() - entity.position()) > 0;
        if (!jumpsTowardsThis) return;
        entity.SetVerticalSpeed(0);
        // Without this the rival could claim the body back while the two fields overlap.
        rival->IgnoreCollider(entity.controller->collider());
    }
    entity.gravityField = this;
}

void GravityField::OnTriggerExit(Collider& other) {
    Entity* entity = detachOnExit ? ValidEntity(other) : nullptr;
    // A field that has since taken the body over must not be cleared by this one's exit.
    if (!entity || entity->gravityField.Get() != this) return;
    // With no field, EntityController::Move no longer lets a walking body tilt.
    entity->gravityField = nullptr;
    // Keeps a body at the edge from being claimed again straight away.
    IgnoreCollider(other);
    if (resetRotationOnDetach) entity->AlignUp(Axis::Up);
}

}  // namespace MOSSGATE::StrideKit
