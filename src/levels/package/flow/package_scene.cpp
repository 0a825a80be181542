/*
 * Starts a scene by uncovering the screen and, where there is a `LevelPauser`, joins the controls,
 * the cursor and the pause requests to it. `Construct` has to run before `OnStart`, which uses the
 * pointers that it stores. Pausing goes round in a loop: a request calls the pauser, and the
 * pauser's own events then change what is shown.
 */
#include "levels/package/flow/package_scene.h"

#include "core/boot/service_load_view.h"
#include "core/settings/global_settings.h"
#include "core/transitions/transition_manager.h"
#include "levels/hud/screen_effects.h"
#include "levels/package/flow/level.h"
#include "levels/player/controls.h"

namespace MOSSGATE::StrideKit {

void PackageScene::Construct(Cragspire::IInputUiRequest& controls, Cragspire::Input::PlayerInputSystem& input,
                             Cragspire::Save::ISaveLoad& saveLoad) {
    using namespace Cragspire::Settings;
    _controls = &controls;
    _input = &input;
    // The default is written just when no speed is stored, so a speed that the player has chosen
    // survives.
    if (float speed; !saveLoad.TryLoad(CameraSpeedKey, speed)) saveLoad.Save(CameraSpeedKey, DefaultCameraSpeed);
}

void PackageScene::OnStart() {
    // This comes before the test for a pauser, because a scene without one has to be uncovered
    // too.
    StartRoutine(Uncover());
    LevelPauser* pauser = LevelPauser::instance();
    ShowControls(pauser != nullptr, false);
    if (!pauser) return;
    FollowPlayerInput();
    _controls->OnPauseRequest.Subscribe(pauser, [pauser] { pauser->Pause(true); });
    _controls->OnResumeRequest.Subscribe(pauser, [pauser] { pauser->Pause(false); });
    pauser->OnPause.Subscribe(this, [this] { ShowControls(false, true); });
    pauser->OnUnpause.Subscribe(this, [this] { ShowControls(true, false); });
}

/// A disabled input component still reads the devices, so their actions are switched off with it.
void PackageScene::FollowPlayerInput() {
    PlayerInputManager& inputs = *Level::Required().player().inputs;
    const auto follow = [this](bool isDisabled) {
        isDisabled ? _input->Gameplay.Disable() : _input->Gameplay.Enable();
    };
    // The subscription reports later changes but not the present state, so that is applied here
    // first.
    follow(!inputs.IsEnabled());
    inputs.OnPlayerDisable.Subscribe(this, follow);
}

void PackageScene::ShowControls(bool isPlaying, bool isPaused) const {
    _controls->SetState(isPaused);
    _controls->SetActive(isPlaying, false);
    Cragspire::Levels::CaptureCursor(isPlaying);
}

Task<> PackageScene::Uncover() {
    if (const auto loadingScreen = Cragspire::UI::ServiceLoadView::Instance()) loadingScreen->Object().Destroy();
    // The last level may have been left in the middle of a respawn.
    if (Fader::instance()) Fader::instance()->FadeIn();
    co_await Delay(0.1F);
    const auto transitions = Cragspire::SceneLoader::TransitionManager::Instance();
    // A scene can also start with no transition running, and then there is nothing to finish.
    if (transitions && transitions->IsActive()) transitions->Finish();
}

}  // namespace MOSSGATE::StrideKit
