/*
 * Keeps an unseen target object near the player and turns it, and the virtual camera follows that
 * target while looking at the player. Start-up finds the player, makes the target and resets the
 * view. After that each late update adds look input and sideways running to the yaw and pitch,
 * shifts the followed position, and writes both to the target last. Reset sets the same yaw,
 * pitch, position and tilt outright, so that the next frame carries on from there.
 */
#include "character/cameras/player_camera.h"

#include "character/states/player_states.h"
#include "core/boot/full_load.h"
#include "core/contracts/save_load.h"
#include "core/settings/global_settings.h"
#include "engine/content/fields.h"
#include "engine/render/cameras/virtual_camera.h"

namespace MOSSGATE::StrideKit {

using Cragspire::Settings::CameraSpeedKey;

void PlayerCamera::Describe(Fields& fields) {
    fields.Inject(_saveLoad);
    fields.Required("m_virtualCamera", m_virtualCamera);
    fields("player", player);
    fields("maxDistance", maxDistance);
    fields("initialAngle", initialAngle);
    fields("heightOffset", heightOffset);
    fields("verticalUpDeadZone", verticalUpDeadZone);
    fields("verticalDownDeadZone", verticalDownDeadZone);
    fields("verticalAirUpDeadZone", verticalAirUpDeadZone);
    fields("verticalAirDownDeadZone", verticalAirDownDeadZone);
    fields("maxVerticalSpeed", maxVerticalSpeed);
    fields("maxAirVerticalSpeed", maxAirVerticalSpeed);
    fields("upwardRotationSpeed", upwardRotationSpeed);
    fields("canOrbit", canOrbit);
    fields("canOrbitWithVelocity", canOrbitWithVelocity);
    fields("orbitVelocityMultiplier", orbitVelocityMultiplier);
    fields("verticalMinRotation", verticalMinRotation);
    fields("verticalMaxRotation", verticalMaxRotation);
    // HandleOrbit passes both limits to std::clamp, whose behaviour is undefined when the lower
    // one exceeds the upper.
    fields.Check("verticalMaxRotation", verticalMaxRotation >= verticalMinRotation, "must not be below the least");
    fields("ShoulderOffset", ShoulderOffset);
    fields.Operation("Reset", this, &PlayerCamera::Reset);
    fields.Operation("Enable", this, &PlayerCamera::Enable);
}

void PlayerCamera::OnStart() {
    // On a PC this turns the swing off whatever the content says; elsewhere the content's choice
    // stands.
    canOrbitWithVelocity &= !Cragspire::FullLoad::IsPC();
    if (!player) player = World::Current().Find<Player>();
    Cragspire::Settings::GlobalSettings::OnSettingsChanged().Subscribe(this, [this](const std::string& key) {
        if (key == CameraSpeedKey) LoadSpeed();
    });
    // The subscription only reports later changes, so the stored speed has to be read once here.
    LoadSpeed();

    m_virtualCamera->lookAt = player->Object();
    m_target = World::Current().CreateObject("Player Follower Camera Target");
    m_virtualCamera->follow = m_target;
    Reset();
}

void PlayerCamera::OnDestroy() {
    // The target is an object of its own in the world, so it has to be destroyed here. It is null
    // if the camera never started.
    if (m_target) m_target->Destroy();
}

void PlayerCamera::LoadSpeed() {
    // Without a save service the speed is 0, and HandleOrbit then ignores look input.
    _speed = _saveLoad ? _saveLoad->Load<float>(CameraSpeedKey) : 0;
}

void PlayerCamera::Enable(bool isEnabled) {
    m_virtualCamera->SetEnabled(isEnabled);
}

Vec3 PlayerCamera::FollowedPoint() const {
    // The unsized centre keeps the view from dropping when the capsule is shortened, as its height
    // no longer counts.
    return player->unsizedPosition() + player->Object().Up() * heightOffset;
}

void PlayerCamera::Reset() {
    // The target is made in OnStart, so a reset asked for earlier does nothing.
    if (!m_target) return;
    m_virtualCamera->distance = maxDistance;
    m_cameraTargetPitch = initialAngle;
    m_cameraTargetYaw = EulerAngles(player->Object().Rotation()).y;
    m_cameraTargetPosition = FollowedPoint();
    // Set to the full tilt before MoveTarget, which would otherwise turn towards it only at the
    // limited speed.
    m_currentUpRotation = FromTo(Axis::Up, player->Object().Up());
    MoveTarget();
    m_virtualCamera->Track(0);
}

void PlayerCamera::LateUpdate() {
    if (!m_target || !player || !player->inputs) return;
    // Freezing skips the two turning steps only; the position and the player's tilt are still
    // followed below.
    if (!freeze && canOrbit) HandleOrbit();
    if (!freeze && canOrbitWithVelocity) HandleVelocityOrbit();
    HandleOffset();
    MoveTarget();
}

void PlayerCamera::HandleOrbit() {
    const Vec3 look = player->inputs->GetLookDirection() * _speed;
    if (IsZero(look)) return;
    // Mouse movement is already an amount for this frame, so only the time scale applies and a
    // paused game does not turn. Other input is a rate: a look of 1 at speed 120 over 0.02 s turns
    // 2.4 degrees.
    const float step = player->inputs->IsLookingWithMouse() ? Time().Scale() : Time().Delta();
    m_cameraTargetYaw += look.x * step;
    m_cameraTargetPitch = std::clamp(m_cameraTargetPitch - look.z * step, verticalMinRotation, verticalMaxRotation);
}

void PlayerCamera::HandleVelocityOrbit() {
    // Only the speed across the view counts, so running straight away from the camera does not
    // turn it. At 6 m/s sideways and a multiplier of 5 it turns 30 degrees a second.
    if (player->isGrounded())
        m_cameraTargetYaw += Dot(player->velocity, m_target->Right()) * orbitVelocityMultiplier * Time().Delta();
}

bool PlayerCamera::FollowsAsOnGround() const {
    // A player who is still grounded but already moving up counts as airborne. The listed states
    // count as ground even without footing, so they get the ground's dead zones and speed.
    return (player->isGrounded() && player->verticalSpeed() <= 0) ||
           player->states->IsCurrentOfType<SwimPlayerState, PoleClimbingPlayerState, WallDragPlayerState,
                                           LedgeHangingPlayerState, LedgeClimbingPlayerState, RailGrindPlayerState>();
}

void PlayerCamera::HandleOffset() {
    const bool asOnGround = FollowsAsOnGround();
    const float step = (asOnGround ? maxVerticalSpeed : maxAirVerticalSpeed) * Time().Delta();
    const float most = asOnGround ? verticalUpDeadZone : verticalAirUpDeadZone;
    const float least = asOnGround ? verticalDownDeadZone : verticalAirDownDeadZone;

    const Vec3 up = player->Object().Up();
    const Vec3 offset = FollowedPoint() - m_cameraTargetPosition;
    const float above = Dot(offset, up);
    // How far the point must move to bring the body back between the two bounds. With the air
    // defaults of 4 and 0, a body 5 m above gives 1, one 2 m above gives 0, and one 1 m below
    // gives -1.
    const float excess = above > most ? above - most : std::min(above - least, 0.0F);
    // Movement across the up axis is followed at once; only the part along it is limited to
    // `step`.
    m_cameraTargetPosition += ProjectOnPlane(offset, up) + up * MoveTowards(0, excess, step);
    // The dead zones therefore show only while gravity has tilted the player.
    m_cameraTargetPosition.y = player->Object().Position().y;
}

void PlayerCamera::MoveTarget() {
    m_currentUpRotation = RotateTowards(m_currentUpRotation, FromTo(Axis::Up, player->Object().Up()),
                                        upwardRotationSpeed * Time().Delta());
    // The tilt is applied after pitch and yaw, so the yaw turns about the player's up and not the
    // world's.
    m_target->SetPositionAndRotation(m_cameraTargetPosition,
                                     m_currentUpRotation * Euler(m_cameraTargetPitch, m_cameraTargetYaw, 0));
    m_virtualCamera->shoulderOffset = ShoulderOffset;
}

}  // namespace MOSSGATE::StrideKit
