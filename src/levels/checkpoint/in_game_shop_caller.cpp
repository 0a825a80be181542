#include "levels/checkpoint/in_game_shop_caller.h"

#include "core/boot/full_load.h"
#include "core/transitions/transition_manager.h"
#include "engine/content/fields.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/ui/button.h"
#include "levels/checkpoint/level_init.h"

namespace Cragspire {
namespace {

constexpr int ShopCameraPriority = 20;  ///< Above the gameplay camera's.

/// A fade would be dropped during another transition, and an ad holds the time still.
bool CanFadeNow() {
    return !SceneLoader::TransitionManager::Instance()->IsBusy() && Time().Scale() > 0;
}

}  // namespace

void InGameShopCaller::Describe(Fields& fields) {
    fields.Required("_shopTransform", _shopTransform);
    fields.Required("_virtualCamera", _virtualCamera);
    fields("_interfaceTransform", _interfaceTransform);
    fields("_mobileInterfaceTransform", _mobileInterfaceTransform);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_levelInit", _levelInit);
    fields.Inject(_playerInput);
    fields.Operation("Show", this, &InGameShopCaller::Show);
}

void InGameShopCaller::OnCreate() {
    _closeButton->OnClick.Subscribe(this, &InGameShopCaller::Close);
}

void InGameShopCaller::Update() {
    if (_key.GetButton()) _isOpen ? Close() : Show();
}

void InGameShopCaller::Show() {
    if (_isOpen || !CanFadeNow() || !_playerInput->Gameplay.IsEnabled()) return;
    _isOpen = true;
    _levelInit->PausePlayerState(true);
    _playerInput->Gameplay.Disable();
    Fade();
}

void InGameShopCaller::Close() {
    if (!_isOpen || !CanFadeNow()) return;
    _isOpen = false;
    Fade();
}

void InGameShopCaller::Fade() {
    SceneLoader::TransitionManager& transitions = *SceneLoader::TransitionManager::Instance();
    _isFading = true;
    transitions.onCutPoint.Subscribe(_fade, [this] { SetShopShown(_isOpen); });
    transitions.onTransitionEnd.Subscribe(_fade, [this] { OnFadeEnd(); });
    transitions.Transition(0.0F);
}

void InGameShopCaller::SetShopShown(bool isShown) {
    _shopTransform->SetActive(isShown);
    _virtualCamera->priority = isShown ? ShopCameraPriority : 0;
    // The fade hides the change of view, so it must not still be under way when the fade opens.
    if (Camera* main = Camera::Main()) main->CutToLive();
    if (_interfaceTransform) _interfaceTransform->SetActive(!isShown);
    if (_mobileInterfaceTransform && !FullLoad::IsPC()) _mobileInterfaceTransform->SetActive(!isShown);

    // With its controls the level also takes away, or brings back, its HUD, the banner and the cursor's lock.
    isShown ? _levelInit->DisablePlayerInput() : _levelInit->EnablePlayerInput();
    _levelInit->PausePlayerState(isShown);
    _playerInput->Gameplay.Disable();  // Until the fade has ended.
}

void InGameShopCaller::OnFadeEnd() {
    _fade.Reset();
    _isFading = false;
    if (!_isOpen && !_levelInit->IsPaused()) _playerInput->Gameplay.Enable();
}

void InGameShopCaller::OnDisable() {
    if (!_isOpen && !_isFading) return;
    _fade.Reset();
    _isOpen = _isFading = false;
    if (_levelInit && _shopTransform && _virtualCamera) SetShopShown(false);
    _playerInput->Gameplay.Enable();
}

}  // namespace Cragspire
