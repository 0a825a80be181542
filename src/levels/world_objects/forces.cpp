/*
 * Moves whatever touches these objects, each by its own means. Spring replaces a player's vertical
 * speed, ConveyorBelt shifts positions, ForceField adds to a player's velocity and Buoyancy
 * applies a force to its own body. Entities and rigid bodies reach the belt through separate
 * callbacks.
 */
#include "levels/world_objects/forces.h"

#include "character/gravity/gravity_helper.h"
#include "character/states/air_states.h"
#include "engine/physics/rigidbody.h"
#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {

void Spring::Describe(Fields& fields) {
    fields("force", force);
    fields("clip", clip);
}

void Spring::OnEntityContact(Entity& entity) {
    Player* player = PlayerOf(entity.controller->collider());
    if (!player || !player->isAlive() || !IsOnTop(entity, Object())) return;
    ApplyForce(*player);
    player->ResetAirMoves();
    player->SetJumps(1);
    player->states->Change<FallPlayerState>();
}

void Spring::ApplyForce(Player& player) const {
    // A player just thrown has a positive speed, so a further contact neither throws again nor
    // repeats the clip.
    if (player.verticalSpeed() > 0) return;
    PlayOn(Object(), clip);
    // The speed is set, not added: falling at 5 or at 30 metres a second, the player leaves at
    // `force`.
    player.SetVerticalSpeed(force);
}

void ConveyorBelt::OnEntityContact(Entity& entity) {
    if (IsOnTop(entity, Object())) entity.controller->Move(velocity() * Time().Delta());
}

void ConveyorBelt::OnCollisionStay(const Collision& collision) {
    constexpr float Sink = 0.05F;  // Metres; a resting body touches a little below the surface.
    Rigidbody* body = collision.collider.AttachedBody();
    // A contact 0.03 m under the surface is lifted to 0.02 m above it and counts as on top; one
    // far down the side does not.
    if (!body || !BoundsHelper::IsBelowPoint(Object().Get<Collider>(), collision.point + Object().Up() * Sink)) return;
    body->MovePosition(body->Object().Position() + velocity() * Time().Delta());
    // A sleeping body is not simulated, so it is kept awake while carried.
    body->WakeUp();
}

void ForceField::OnTriggerStay(Collider& other) {
    Player* player = PlayerOf(other);
    if (!player) return;
    // Speed towards the ground would eat into the push. At the default force, a step of 0.02 s
    // adds 1.5 metres a second.
    if (player->isGrounded()) player->SetVerticalSpeed(0);
    player->velocity += Object().Up() * (force * Time().Delta());
}

void Buoyancy::OnTriggerStay(Collider& other) {
    if (!other.Object().HasTag(GameTags::VolumeWater)) return;
    const Vec3 position = Object().Position();
    const Vec3 up = GravityHelper::GetUpDirection(&other, position);
    // The surface lies half the water's local height above its centre. At 0.5 m from it the
    // default force gives 5 newtons.
    const Vec3 top = other.GetBounds().Center() + up * BoundsHelper::GetLocalBounds(other).Extents().y;
    const float distance = std::abs(Dot(top - position, other.Object().Up()));
    Object().Get<Rigidbody>().AddForce(up * (force * distance));
}

}  // namespace MOSSGATE::StrideKit
