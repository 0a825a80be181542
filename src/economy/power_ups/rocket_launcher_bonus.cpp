/*
 * Runs a first-person launcher: switching on changes the camera, the launcher and the controls
 * together through SetArmed, and switching off reverses it. A shot passes from the mouse or the
 * mobile button to Fire, which launches a missile, plays the recoil and starts the Reload task;
 * CanShoot refuses another shot while that task runs. Construct must run before the first
 * switch-on, since it records the launcher's resting position and hangs it on the camera.
 */
#include "economy/power_ups/rocket_launcher_bonus.h"

#include "character/cameras/camera_3d.h"
#include "core/boot/full_load.h"
#include "core/settings/sound_holder.h"
#include "engine/animation/shake.h"
#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Cragspire::Bonus {

void RocketLauncherBonus::Describe(Fields& fields) {
    Bonus::Describe(fields);
    fields.Required("_camera3D", _camera3D);
    fields.Required("_rocketLauncherTransform", _rocketLauncherTransform);
    fields.Required("_rocketStartPosTransform", _rocketStartPosTransform);
    fields.Required("_playerGraphics", _playerGraphics);
    fields.Required("_uiTransform", _uiTransform);
    fields.Required("_pcUiTransform", _pcUiTransform);
    fields.Required("_mobileUiButton", _mobileUiButton);
    fields.Required("_updateShootFillImage", _updateShootFillImage);
    fields.Required("_missile", _missile);
    fields("_shotSound", _shotSound);
    fields("_missileForce", _missileForce);
    fields("_reloadTime", _reloadTime);
    // Reload divides by this; 0 would make its first fill 0 / 0.
    fields.Check("_reloadTime", _reloadTime > 0, "must be positive");
    fields("_sineAnimationPower", _sineAnimationPower);
}

void RocketLauncherBonus::Construct(Levels::IGameState& gameState) {
    // Read before the launcher changes parent; Keep::LocalPose leaves the same numbers valid under
    // the camera.
    _defaultRocketPos = _rocketLauncherTransform->LocalPosition();
    _rocketLauncherTransform->SetActive(false);
    _rocketLauncherTransform->SetParent(&_camera3D->Object(), Keep::LocalPose);
    _updateShootFillImage->Object().SetActive(false);
    ShowControls(false);
    _mobileUiButton->OnClick.Subscribe(this, &RocketLauncherBonus::Fire);
    gameState.OnPauseChanged.Subscribe(this, [this](bool isPaused) { ShowControls(IsActive() && !isPaused); });
}

void RocketLauncherBonus::Update() {
    if (!IsActive()) return;
    if (FullLoad::IsPC() && GetPlayer().inputs->GetMouseClick()) Fire();
    // The absolute sine stays within 0 to 1, so with a power of 0.5 the offset is -0.5 at 0, 0 at
    // 0.5 and 0.5 at 1.
    const auto sway = static_cast<float>(std::abs(std::sin(Time().Now())));
    _rocketLauncherTransform->SetLocalPosition(_defaultRocketPos +
                                               Axis::Up * Lerp(-_sineAnimationPower, _sineAnimationPower, sway));
}

void RocketLauncherBonus::OnPlayerDead() {
    if (IsActive()) SetActive(false);
}

void RocketLauncherBonus::RemoveEffects() {
    // A cancelled task does not reach its last line, so the fill image is hidden here; a task left
    // running would also block the first shot of the next switch-on.
    _reload.Cancel();
    _updateShootFillImage->Object().SetActive(false);
    SetArmed(false);
}

void RocketLauncherBonus::SetArmed(bool isArmed) {
    _camera3D->cameraMode = isArmed ? Camera3D::CameraMode::FirstPerson : Camera3D::CameraMode::ThirdPerson;
    _playerGraphics->SetActive(!isArmed);
    _rocketLauncherTransform->SetActive(isArmed);
    ShowControls(isArmed);
}

void RocketLauncherBonus::ShowControls(bool isShown) const {
    _uiTransform->SetActive(isShown);
    _pcUiTransform->SetActive(isShown && FullLoad::IsPC());
    _mobileUiButton->Object().SetActive(isShown && !FullLoad::IsPC());
}

void RocketLauncherBonus::Fire() {
    if (!CanShoot()) return;
    // Taken from the camera, since the recoil turns the launcher and would bend the shot.
    const Vec3 aim = _camera3D->Object().Forward();
    SceneObject& missile =
        Instantiate(_missile, {.position = _rocketStartPosTransform->Position(), .rotation = LookRotation(aim)});
    missile.Get<Rigidbody>().AddForce(aim * _missileForce, ForceMode::Impulse);
    Settings::SoundHolder::PlayOneShot(_shotSound);
    _recoil.Play(this,
                 ShakeRotation(*_rocketLauncherTransform, {.seconds = 0.5F, .strength = Vec3(12), .vibrations = 5}));
    _reload = Start(Reload());
}

Task<> RocketLauncherBonus::Reload() {
    _updateShootFillImage->Object().SetActive(true);
    // Time is added after the wait, so each step counts the new frame; 0.5 s of 2 gives a fill of
    // 0.25.
    for (float elapsed = 0; elapsed <= _reloadTime; elapsed += Time().Delta()) {
        _updateShootFillImage->SetFill(elapsed / _reloadTime);
        co_await NextFrame();
    }
    _updateShootFillImage->Object().SetActive(false);
}

}  // namespace Cragspire::Bonus
