/*
 * Changes how a character moves while it is inside a trigger volume. Entering scales its velocity
 * once and replaces its multipliers with the volume's; leaving resets them to the defaults.
 */
#include "character/volumes/entity_volume_effector.h"

#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void EntityVolumeEffector::Describe(Fields& fields) {
    fields("velocityConversion", velocityConversion);
    fields("accelerationMultiplier", multipliers.accelerationMultiplier);
    fields("topSpeedMultiplier", multipliers.topSpeedMultiplier);
    fields("decelerationMultiplier", multipliers.decelerationMultiplier);
    fields("turningDragMultiplier", multipliers.turningDragMultiplier);
    fields("gravityMultiplier", multipliers.gravityMultiplier);
}

void EntityVolumeEffector::OnTriggerEnter(Collider& other) {
    Entity* entity = other.Object().Find<Entity>();
    if (!entity) return;
    // With 0.5, a body arriving at 8 metres a second goes on at 4.
    entity->velocity *= velocityConversion;
    entity->multipliers = multipliers;
}

void EntityVolumeEffector::OnTriggerExit(Collider& other) {
    if (Entity* entity = other.Object().Find<Entity>()) entity->multipliers = {};
}

}  // namespace MOSSGATE::StrideKit
