/*
 * Runs boxes that pay out when bumped and objects that break once. A contact reaches
 * `ItemBox::Collect` if the player is rising with their head below the box; it gives out the item
 * at `m_index` and moves on, and the last one disables the box. Both types guard their final step
 * with a flag, so repeated calls do nothing.
 */
#include "levels/package/items/boxes.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/shapes/shape.h"
#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {

void ItemBox::Describe(Fields& fields) {
    fields("collectables", collectables);
    fields.Required("itemBoxRenderer", itemBoxRenderer);
    fields.Required("emptyItemBoxMaterial", emptyItemBoxMaterial);
    fields("onCollect", onCollect);
    fields("onDisable", onDisable);
}

void ItemBox::OnStart() {
    for (const Ref<Collectable>& item : collectables) {
        // A hidden item stays active, since its own `Collect` shows it, but must not be taken by
        // touch through the box.
        if (item->hidden) {
            item->collectOnContact = false;
        } else {
            item->Object().SetActive(false);
        }
    }
}

void ItemBox::OnEntityContact(Entity& entity) {
    auto* player = dynamic_cast<Player*>(&entity);
    if (!player || player->verticalSpeed() <= 0) return;
    // The top of the player less the contact offset, so that a slight overlap with the underside
    // still counts as below.
    const Vec3 head = player->position() + player->Object().Up() * (player->height() / 2 - Physics::ContactOffset);
    if (!BoundsHelper::IsAbovePoint(Object().Get<BoxCollider>(), head)) return;
    Collect(*player);
    // Ends the climb, and makes the next contact fail the speed test above, so one bump gives one
    // item.
    player->SetVerticalSpeed(0);
}

void ItemBox::Collect(Player& player) {
    if (!m_enabled) return;
    if (m_index < collectables.size()) {
        Collectable& item = *collectables[m_index++];
        if (item.hidden) {
            item.Collect(player);
        } else {
            item.Object().SetActive(true);
        }
        onCollect.Raise();
    }
    // With two items the second bump brings `m_index` to 2 and disables the box at once. An empty
    // list does so on the first bump, without `onCollect`.
    if (m_index == collectables.size()) Disable();
}

void ItemBox::Disable() {
    if (!std::exchange(m_enabled, false)) return;
    itemBoxRenderer->SetMaterial(emptyItemBoxMaterial);
    onDisable.Raise();
}

void Breakable::Describe(Fields& fields) {
    fields.Required("display", display);
    fields("clip", clip);
    fields("OnBreak", OnBreak);
}

void Breakable::Break() {
    if (std::exchange(m_broken, true)) return;
    // With its collider off, a body still moved by physics would fall through the floor.
    if (auto* body = Object().Find<Rigidbody>()) body->SetKinematic(true);
    display->SetActive(false);
    Object().Get<Collider>().SetEnabled(false);
    PlayOn(Object(), clip);
    OnBreak.Raise();
}

}  // namespace MOSSGATE::StrideKit
