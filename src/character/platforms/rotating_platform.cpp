/*
 * Spins a platform and moves its riders in one of two ways: the base class carries them by the
 * change of pose, or players alone are pushed along the tangent. The pose is stored at the end of
 * each update, so carried riders also follow what moved the platform since. `EmptyPlatform` relies
 * on that alone and adds no spin.
 */
#include "character/platforms/rotating_platform.h"

#include "character/player/player.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void RotatingPlatform::Describe(Fields& fields) {
    Platform::Describe(fields);
    fields("space", space);
    fields("rotation", rotation);
    fields("_useForceToRotateAttachedPlayers", _useForceToRotateAttachedPlayers);
    fields("_blockX", _blockX);
    fields("_blockY", _blockY);
    fields("_blockZ", _blockZ);
}

void RotatingPlatform::OnCreate() {
    if (_useForceToRotateAttachedPlayers) {
        // This path skips the base class, so the object gets the layer but not the tag.
        Object().SetLayer(LayerNamed("Platform"));
    } else {
        Platform::OnCreate();
    }
}

void RotatingPlatform::Attach(SceneObject& rider) {
    if (!_useForceToRotateAttachedPlayers || rider.Find<Player>()) Platform::Attach(rider);
}

void RotatingPlatform::PlatformUpdate() {
    const Quat turn = Euler(rotation * Time().Delta());
    if (space == Space::Self) {
        Object().RotateLocal(turn);
    } else {
        Object().RotateWorld(turn);
    }

    if (_useForceToRotateAttachedPlayers) {
        PushPlayers();
    } else {
        HandleAttachedTransforms();
    }
    CacheTransform();
}

void RotatingPlatform::PushPlayers() {
    // A log that lies at an angle must push across itself, not across the world.
    const Vec3 radians = (space == Space::Self ? Object().Rotation() * rotation : rotation) * Radians(Time().Delta());
    // The cross product gives the step along the tangent: 180 degrees a second for 0.02 seconds is
    // 0.063 radians, which moves a rider 2 metres from the axis by about 0.126.
    ForEachRider([&](SceneObject& rider) { rider.Translate(Cross(radians, rider.Position() - Object().Position())); });
}

void RotatingPlatform::TurnRider(SceneObject& rider, Quat turn) {
    if (_blockX && _blockY && _blockZ) return;
    // Each angle is multiplied by 1 or 0: with X and Z blocked, (10, 90, 5) becomes (0, 90, 0).
    rider.SetRotation(Euler(EulerAngles(turn * rider.Rotation()) * Vec3(!_blockX, !_blockY, !_blockZ)));
}

void EmptyPlatform::PlatformUpdate() {
    HandleAttachedTransforms();
    // Storing the pose here lets the second call of a frame pass on only what moved after the
    // first.
    CacheTransform();
}

}  // namespace MOSSGATE::StrideKit
