/*
 * Carries a player, human or bot, from this gate to its exit. OnTriggerEnter calls Teleport, then
 * plays the flash and the sound. Teleport measures height and speeds first, moves and turns the
 * player, and gives the speeds back last. A gate without an exit does nothing.
 */
#include "levels/world_objects/portal.h"

#include "character/cameras/player_camera.h"
#include "character/gravity/gravity_field.h"
#include "levels/hud/screen_effects.h"
#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {

void Portal::Describe(Fields& fields) {
    fields("useFlash", useFlash);
    fields("exit", exit);
    fields("exitOffset", exitOffset);
    fields("teleportClip", teleportClip);
}

void Portal::OnStart() {
    Object().Get<Collider>().SetTrigger(true);
    m_camera = World::Current().Find<PlayerCamera>();
}

void Portal::OnTriggerEnter(Collider& other) {
    Player* player = other.Object().Find<Player>();
    if (!player || !exit) return;
    Teleport(*player);
    // A bot's journey must not blind the human.
    if (useFlash && !player->IsBot() && Flash::instance()) Flash::instance()->Trigger();
    PlayOn(Object(), teleportClip);
}

void Portal::Teleport(Player& player) const {
    constexpr float GravityLock = 0.1F;  // Seconds.
    const SceneObject& gate = exit->Object();
    // Height is measured along this gate's up and laid off along the exit's: entering 1.5 m up
    // means leaving 1.5 m up.
    const float height = Dot(player.unsizedPosition() - position(), Object().Up());
    // The exit's forward, tilted as if that gate stood upright on the world's up.
    const Vec3 outwards = FromTo(gate.Up(), Axis::Up) * gate.Forward();
    const float lateralSpeed = Length(player.lateralVelocity());
    const float verticalSpeed = player.verticalSpeed();

    player.SetPositionAndRotation(gate.Position() + gate.Up() * height, gate.Rotation());
    player.FaceDirection(outwards);
    player.LockGravity(GravityLock);
    // The field is reached through the player, so it must be told before the reference is dropped.
    if (player.gravityField) player.gravityField->IgnoreCollider(player.controller->collider());
    player.gravityField = nullptr;
    if (m_camera && !player.IsBot()) m_camera->Reset();

    // Input held against the way out turns the player round, to leave by the other side. It is
    // read after the camera's reset because it is relative to the camera; with no input the dot is
    // zero and the facing stays.
    if (Dot(player.inputs->GetMovementCameraDirection(true), outwards) < 0) player.FaceDirection(-outwards);
    player.Object().Translate(player.Object().Forward() * exit->exitOffset);
    // The whole lateral speed goes along the new facing: 6 metres a second in any direction
    // becomes 6 straight ahead.
    player.SetLateralVelocity(player.localForward() * lateralSpeed);
    player.SetVerticalSpeed(verticalSpeed);
}

}  // namespace MOSSGATE::StrideKit
