/*
 * Passes touches by players on as damage or death. A solid Hazard hears of them through entity
 * contacts and a trigger one through OnTriggerStay, and both paths meet in TryToApplyDamageTo.
 * KillZone skips damage and calls Die at once.
 */
#include "levels/world_objects/hazards.h"

#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {

void Hazard::Describe(Fields& fields) {
    fields("isSolid", isSolid);
    fields("damageOnlyFromAbove", damageOnlyFromAbove);
    fields("damage", damage);
}

void Hazard::OnCreate() {
    Object().SetTag(GameTags::Hazard);
    Object().Get<Collider>().SetTrigger(!isSolid);
}

void Hazard::OnEntityContact(Entity& entity) {
    if (auto* player = dynamic_cast<Player*>(&entity)) TryToApplyDamageTo(*player);
}

void Hazard::OnTriggerStay(Collider& other) {
    if (Player* player = PlayerOf(other)) TryToApplyDamageTo(*player);
}

void Hazard::TryToApplyDamageTo(Player& player) const {
    // With this option, walking on top at a vertical speed of zero does no harm; the player must
    // be coming down.
    if (damageOnlyFromAbove && !(player.verticalSpeed() < 0 && IsOnTop(player, Object()))) return;
    player.ApplyDamage(damage, Object().Position());
}

void KillZone::OnTriggerEnter(Collider& other) {
    if (Player* player = PlayerOf(other)) player->Die();
}

}  // namespace MOSSGATE::StrideKit
