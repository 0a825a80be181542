/*
 * Turns the injected input system into answers for the player's moves. Update buffers jump presses
 * and GetJumpDown uses them up, so a press may come slightly before the jump is possible. Sticks
 * are read as vectors on the ground plane, and GetMovementCameraDirection turns them to suit the
 * camera and the body's own up.
 */
#include "character/player/player_input_manager.h"

#include "core/input/player_input_system.h"
#include "engine/content/fields.h"
#include "engine/render/cameras/camera.h"

namespace MOSSGATE::StrideKit {

void PlayerInputManager::Describe(Fields& fields) {
    fields.Inject(_playerInput);
}

Cragspire::Input::PlayerInputSystem& PlayerInputManager::PlayerInput() const {
    // Update reads the input too, so the injection has to come before the first frame.
    if (!_playerInput) throw std::logic_error("PlayerInputManager was not injected");
    return *_playerInput;
}

void PlayerInputManager::SetCamera(Camera* camera) {
    m_camera = camera;
}

void PlayerInputManager::Update() {
    if (PlayerInput().Gameplay.Jump.GetButton()) BufferJump();
}

// A true answer uses up the press, so ask after all other conditions hold or the jump is lost. If
// the buffer were 0.15 seconds, a press at 2.00 would count until just before 2.15. OnJumpDown is
// raised here, not at the press.
bool PlayerInputManager::GetJumpDown() {
    if (!m_lastJumpTime || Time().Now() - *m_lastJumpTime >= k_jumpBuffer) return false;
    m_lastJumpTime.reset();
    OnJumpDown.Raise();
    return true;
}

// Puts the stick's y on the z axis and replaces NaN by 0, so (NaN, 1) becomes (0, 0, 1). Small
// values pass unchanged.
Vec3 PlayerInputManager::GetAxisWithCrossDeadZone(Vec2 axis) {
    return {std::isnan(axis.x) ? 0 : axis.x, 0, std::isnan(axis.y) ? 0 : axis.y};
}

Vec3 PlayerInputManager::GetMovementDirection() {
    return GetAxisWithCrossDeadZone(PlayerInput().Gameplay.Movement.GetAxis());
}

float PlayerInputManager::GetMovementMagnitude() {
    return SqrLength(GetMovementDirection());
}

Vec3 PlayerInputManager::GetMovementCameraDirection(bool localSpace) {
    const Vec3 stick = GetMovementDirection();
    if (IsZero(stick)) return Vec3(0);
    const Camera* camera = m_camera ? m_camera.Get() : Camera::Main();
    // With no camera at all the stick follows the world's axes.
    const Quat view = camera ? camera->Object().Rotation() : Quat();
    const Vec3 up = Object().Up();
    // Turns the stick with the view, then tilts the result so that the view's up meets the body's
    // up. With a camera pitched down 45 degrees, a full push forward still comes out level and
    // with length 1.
    const Vec3 direction = FromTo(view * Axis::Up, up) * view * stick;
    // The local form undoes the tilt between the world's up and the body's, then drops what is
    // left of the height.
    return localSpace ? Horizontal(Inverse(FromTo(Axis::Up, up)) * direction) : direction;
}

Vec3 PlayerInputManager::GetLookDirection() {
    const Vec2 look = PlayerInput().Gameplay.Look.GetAxis();
    return IsLookingWithMouse() ? Vec3(look.x, 0, look.y) : GetAxisWithCrossDeadZone(look);
}

bool PlayerInputManager::GetRun() {
    return !_runDisabled && PlayerInput().Gameplay.Run.GetButton();
}
bool PlayerInputManager::GetRunUp() {
    return _runDisabled || PlayerInput().Gameplay.Run.GetButton();
}
bool PlayerInputManager::GetJumpUp() {
    return PlayerInput().Gameplay.Jump.GetButton();
}
bool PlayerInputManager::GetSuperJump() {
    return PlayerInput().Gameplay.SuperJump.GetButton();
}
bool PlayerInputManager::GetMouseClick() {
    return PlayerInput().Gameplay.MouseClick.GetButton();
}
bool PlayerInputManager::GetCarpetActive() {
    return PlayerInput().Gameplay.CarpetActivate.GetButton();
}
bool PlayerInputManager::GetHintAcitve() {
    return PlayerInput().Gameplay.Hint.GetButton();
}

}  // namespace MOSSGATE::StrideKit
