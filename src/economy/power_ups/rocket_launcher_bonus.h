#pragma once

#include "core/contracts/game_state.h"
#include "core/contracts/interface_controller.h"
#include "economy/power_ups/bonus.h"
#include "engine/animation/tween.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Cragspire {
class Camera3D;
}

namespace Cragspire::Bonus {

/// A first-person rocket launcher, which a level hands out for a fight.
class RocketLauncherBonus final : public Bonus, public IInterfaceController {
public:
    void Describe(Fields& fields) override;
    void Construct(Levels::IGameState& gameState);
    void Update() override;

    void Activate() override { SwitchOn(); }
    /// Its switch-off puts the camera back, so it is never left out.
    void Disable() override {
        Deactivate();
        ActivateView();
    }
    void OnPlayerDead() override;
    void HideAll() override { ShowControls(false); }
    void Show() override { ShowControls(IsActive()); }

    bool CanShoot() const { return IsActive() && !_reload.IsRunning(); }

private:
    void ApplyEffects() override { SetArmed(true); }
    void RemoveEffects() override;
    void SetArmed(bool isArmed);
    void ShowControls(bool isShown) const;
    void Fire();
    Task<> Reload();

    Ref<Camera3D> _camera3D;
    Ref<SceneObject> _rocketLauncherTransform;  ///< Its local pose is the one in front of the camera.
    Ref<SceneObject> _rocketStartPosTransform;
    Ref<SceneObject> _playerGraphics;
    Ref<SceneObject> _uiTransform;
    Ref<SceneObject> _pcUiTransform;
    Ref<Button> _mobileUiButton;
    Ref<Image> _updateShootFillImage;
    Template _missile;
    SoundClip _shotSound;
    float _missileForce = 5;           ///< An impulse, so the missile's mass sets its speed.
    float _reloadTime = 2;             ///< Seconds.
    float _sineAnimationPower = 0.5F;  ///< Metres that the launcher sways.

    Vec3 _defaultRocketPos{0};
    TaskHandle _reload;
    TweenSlot _recoil;
};

}  // namespace Cragspire::Bonus
