/*
 * Passes an enemy's condition on to its animation and sound. State changes and death arrive as
 * events subscribed to at the start, while speeds, health and state numbers are copied in every
 * late update.
 */
#include "levels/package/enemy/enemy_presentation.h"

#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {

void EnemyAnimator::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields("stateName", stateName);
    fields("lastStateName", lastStateName);
    fields("lateralSpeedName", lateralSpeedName);
    fields("verticalSpeedName", verticalSpeedName);
    fields("healthName", healthName);
    fields("isGroundedName", isGroundedName);
    fields("onStateChangedName", onStateChangedName);
}

void EnemyAnimator::OnStart() {
    m_enemy = Object().Get<Enemy>();
    // The trigger also reports what the copied index cannot show, such as a change from 0 to 1 and
    // back between two late updates.
    m_enemy->states->events.onChange.Subscribe(this, [this] { animator->SetTrigger(onStateChangedName); });
}

void EnemyAnimator::LateUpdate() {
    animator->SetInteger(stateName, m_enemy->states->index());
    animator->SetInteger(lastStateName, m_enemy->states->lastIndex());
    animator->SetFloat(lateralSpeedName, Length(m_enemy->lateralVelocity()));
    animator->SetFloat(verticalSpeedName, m_enemy->verticalSpeed());
    animator->SetInteger(healthName, m_enemy->health->current());
    animator->SetBool(isGroundedName, m_enemy->isGrounded());
}

void EnemyAudio::OnStart() {
    Object().Get<Enemy>().enemyEvents.OnDie.Subscribe(this, [this] { PlayOn(Object(), death); });
}

}  // namespace MOSSGATE::StrideKit
