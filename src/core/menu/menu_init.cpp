/*
 * Brings the main menu up in two independent routines. One starts on injection: it opens the main
 * window, removes the loading screen, records first-run values and preloads further windows. The
 * other starts with the component and finishes a scene transition if one is active.
 */
#include "core/menu/menu_init.h"

#include "core/boot/service_load_view.h"
#include "core/settings/global_settings.h"
#include "core/transitions/transition_manager.h"
#include "engine/content/fields.h"

namespace Cragspire {
namespace {

constexpr std::string_view FirstLoadSaveKey = "FirstGameStart";
constexpr float UncoverDelay = 0.5F;  ///< Seconds.

}  // namespace

void MenuInit::Describe(Fields& fields) {
    fields.Required("_mainWindowId", _mainWindowId);
    fields("_preloadWindowIds", _preloadWindowIds);
    fields.Required("_shopWindowId", _shopWindowId);
    fields("_defaultCameraSpeed", _defaultCameraSpeed);
}

void MenuInit::Construct(Save::ISaveLoad& saveLoad, Analytics::IAnalyticsLogger& analyticsLogger,
                         IWindowRequest& windowRequest) {
    _saveLoad = &saveLoad;
    _analyticsLogger = &analyticsLogger;
    _windowRequest = &windowRequest;
    // The routine uses the window service and the saves, so the three pointers have to be set
    // before it starts.
    Start(StartMenu());
}

void MenuInit::OnStart() {
    const auto transitions = SceneLoader::TransitionManager::Instance();
    if (transitions && transitions->IsActive()) StartRoutine(FinishTransition());
}

Task<> MenuInit::StartMenu() {
    _windowRequest->Init();
    co_await _windowRequest->OpenWindow(_mainWindowId, WindowType::Single);
    _windowRequest->OnWindowClosed.Subscribe(this, &MenuInit::OnShopClosed);
    // The loading screen stays until the main window has opened and the frame has ended, so it
    // covers the menu while that is being built.
    co_await EndOfFrame();

    if (const auto loadingScreen = UI::ServiceLoadView::Instance()) loadingScreen->Object().Destroy();
    WriteFirstStart();
    for (const std::string& id : _preloadWindowIds) _windowRequest->Preload(this, {id});
}

Task<> MenuInit::FinishTransition() {
    co_await Delay(UncoverDelay);
    SceneLoader::TransitionManager::Instance()->Finish();
}

void MenuInit::WriteFirstStart() {
    // Only the key's presence counts; the loaded value is not looked at.
    if (bool hasStarted; !_saveLoad->TryLoad(FirstLoadSaveKey, hasStarted)) {
        _analyticsLogger->Log("first_start", Analytics::Networks::GameStats);
        _saveLoad->Save(FirstLoadSaveKey, true);
    }
    // Writes the default once, so a speed that the player has already saved is kept.
    if (float speed; !_saveLoad->TryLoad(Settings::CameraSpeedKey, speed)) {
        _saveLoad->Save(Settings::CameraSpeedKey, _defaultCameraSpeed);
    }
}

void MenuInit::OnShopClosed(const std::string& windowId, WindowType) {
    if (windowId == _shopWindowId) _windowRequest->OpenWindow(_mainWindowId, WindowType::Single);
}

}  // namespace Cragspire
