/*
 * Drives a special level through start, pause, death, prize and win by combining a few shared
 * steps. Construct freezes the controls, Init preloads the windows, and BeginPlay then hands play
 * over. HoldScreen and ReleaseScreen stop and restore the controls, HUD and cursor, and the pause,
 * the game over and the prize build on them. Three members tie these paths together:
 * _isReadyToPause gates PauseBehind, _isPrizeOffered makes GameOver wait, and _heldGameOver
 * carries the waiting death to Win.
 */
#include "special_levels/common/special_level_manager.h"

#include "character/cameras/camera_3d.h"
#include "core/boot/full_load.h"
#include "core/settings/sound_holder.h"
#include "economy/items/shop_item.h"
#include "engine/content/fields.h"
#include "levels/intro/lines_animation.h"
#include "levels/player/controls.h"
#include "levels/start/manager_steps.h"
#include "services/ads/banner_view.h"

namespace Cragspire::Levels {

void SpecialLevelManager::Describe(Fields& fields) {
    fields.Required("_playerView", _playerView);
    fields("_bannerView", _bannerView);
    fields("_interfaceTransform", _interfaceTransform);
    fields("_linesAnimation", _linesAnimation);
    fields("_startTransform", _startTransform);
    fields("_normalItemId", _normalItemId);
    fields("_rewardItemId", _rewardItemId);
    fields("_levelItemId", _levelItemId);
    fields("_prizeSound", _prizeSound);
    fields.Required("_pauseWindow", _pauseWindow);
    fields.Required("_gameOverWindow", _gameOverWindow);
    fields("_winWindow", _winWindow);
    fields("_endWindow", _endWindow);
    fields.Inject(_windowRequest);
    fields.Inject(_inputUiRequest);
    fields.Inject(_playerInput);
}

// The start.

void SpecialLevelManager::Construct() {
    _playerInput->Gameplay.Disable();
    _windowRequest->Init();
}

void SpecialLevelManager::OnCreate() {
    _normalItem = FindWinItem(_normalItemId);
    _rewardItem = FindWinItem(_rewardItemId);
    SetActiveUI(false);
    PlacePlayer();
}

void SpecialLevelManager::PlacePlayer() {
    _playerView->Init(false, _startTransform->Position(), _startTransform->Rotation(), false);
}

std::vector<std::string> SpecialLevelManager::WindowsToPreload() const {
    std::vector<std::string> windows{_pauseWindow, _gameOverWindow, _winWindow, _endWindow};
    // Windows that the level leaves unnamed are dropped, so that no empty name is preloaded.
    std::erase(windows, "");
    return windows;
}

Task<> SpecialLevelManager::Init() {
    co_await NextFrame();
    co_await PreloadTogether(*_windowRequest, this, WindowsToPreload());
    // Comes after the preload, so a death or a pause that opens a window finds the loading done.
    // Until here _isReadyToPause is false and PauseBehind ignores requests.
    BeginPlay();
    // The player has been in the world since the scene loaded.
    if (_playerView->IsDead()) OnPlayerDead();
    co_await LiftTransition();
}

void SpecialLevelManager::BeginPlay() {
    _playerView->OnPlayerDead.Subscribe(this, &SpecialLevelManager::OnPlayerDead);
    _isReadyToPause = true;
    _playerInput->Gameplay.Enable();
    OnPauseChanged.Raise(false);
    SetActiveUI(true);
    SetCursor(false);
    Camera3D::SetCameraEnabled(true);
    if (_linesAnimation) _linesAnimation->Hide();
}

void SpecialLevelManager::OnDestroy() {
    SetBanner(false);
}

// The screen.

void SpecialLevelManager::SetPause(bool isPaused) {
    // The banner is the inverse of the pause: shown during play, hidden behind a pause.
    SetBanner(!isPaused);
    _isPaused = isPaused;
    OnPauseChanged.Raise(isPaused);
}

void SpecialLevelManager::SetBanner(bool isShown) const {
    if (_bannerView) _bannerView->Enable(isShown);
}

void SpecialLevelManager::SetCursor(bool isActive) const {
    CaptureCursor(!isActive);
}

void SpecialLevelManager::SetActiveUI(bool isActive) {
    // While the interface is hidden by HideAll, requests in either direction are dropped, so
    // resuming from a pause does not bring the HUD back.
    if (!_needToShowWindow) return;
    if (_inputUiRequest) _inputUiRequest->SetActive(isActive, false);
    ShowHud(isActive);
}

void SpecialLevelManager::ShowHud(bool isShown) {
    if (_interfaceTransform) _interfaceTransform->SetActive(isShown);
}

void SpecialLevelManager::HideAll() {
    // The order matters: once the flag is false, SetActiveUI returns early and the HUD would stay
    // on screen. Show sets the flag first for the same reason.
    SetActiveUI(false);
    _needToShowWindow = false;
}

void SpecialLevelManager::Show() {
    _needToShowWindow = true;
    SetActiveUI(true);
}

void SpecialLevelManager::HoldScreen() {
    _playerInput->Gameplay.Disable();
    SetActiveUI(false);
    SetCursor(true);
}

void SpecialLevelManager::ReleaseScreen() {
    _playerInput->Gameplay.Enable();
    SetPause(false);
    SetActiveUI(true);
    _windowRequest->CloseAllWindows();
    SetCursor(false);
}

void SpecialLevelManager::ResumePlay() {
    ReleaseScreen();
    _isReadyToPause = true;
    _isPrizeOffered = false;
    // A death still waiting for the prize's claim is forgotten, so that a later Win does not open
    // its window after play has resumed.
    _heldGameOver.reset();
}

// Takes the controls without pausing: _isPaused and the pause listeners are left alone, and no
// window is opened.
void SpecialLevelManager::CaptureInput(bool isCaptured) {
    isCaptured ? _playerInput->Gameplay.Disable() : _playerInput->Gameplay.Enable();
    SetCursor(isCaptured);
    if (!FullLoad::IsPC()) SetBanner(!isCaptured);
    SetActiveUI(!isCaptured);
}

void SpecialLevelManager::PauseBehind(bool needToPause, const std::string& window) {
    // A repeated request changes nothing, and neither does one made while a game over or a prize
    // holds the screen, as both clear _isReadyToPause.
    if (!_isReadyToPause || _isPaused == needToPause) return;
    if (!needToPause) return ReleaseScreen();
    HoldScreen();
    SetPause(true);
    _windowRequest->OpenWindow(window, WindowType::Single);
}

// Death and restart.

void SpecialLevelManager::GameOver(const std::string& window) {
    if (_isPrizeOffered) {
        // The chest is gone, so the win window is the only way to the reward.
        _heldGameOver = window;
        return;
    }
    // First, for a window that it replaces may hand the controls back as it closes.
    _windowRequest->OpenWindow(window, WindowType::Single);
    HoldScreen();
    // Keeps Pause from releasing the screen behind the window; ResumePlay sets it again.
    _isReadyToPause = false;
    SetPause(true);
}

void SpecialLevelManager::RespawnPlayer() {
    _playerView->Respawn(_startTransform->Position(), _startTransform->Rotation(), false);
}

void SpecialLevelManager::Restart() {
    Camera3D::SetCameraEnabled(true);  // It is still off after a death behind the end window.
    RespawnPlayer();
    ResumePlay();
    OnRestarted.Raise();
    OnAdRequest.Raise({});
}

// The prize.

PrizeAmounts SpecialLevelManager::PrizeCurrency() const {
    if (!_normalItem) return {};
    return {_normalItem->CoinsPrice(), _normalItem->GemsPrice()};
}

void SpecialLevelManager::OfferPrize() {
    _windowRequest->OpenWindow(_winWindow, WindowType::Single);
    HoldScreen();
    // Hidden directly, because this step does not go through SetPause.
    SetBanner(false);
    _isReadyToPause = false;
    _isPrizeOffered = true;
}

void SpecialLevelManager::ReachPrize() {
    Settings::SoundHolder::PlayOneShot(_prizeSound);
    OfferPrize();
    SetPause(true);
    Camera3D::SetCameraEnabled(false);
}

void SpecialLevelManager::Win(bool isReward) {
    GrantWinItem(isReward ? _rewardItem : _normalItem);
    _isReadyToPause = false;
    // Cleared before the held window is opened, or GameOver would hold that window again instead
    // of showing it.
    _isPrizeOffered = false;
    // The exchange empties the held name as it reads it, so one death opens one window. Without a
    // held death the end window follows.
    if (const std::optional<std::string> window = std::exchange(_heldGameOver, std::nullopt)) return GameOver(*window);
    _windowRequest->OpenWindow(_endWindow, WindowType::Single);
}

void SpecialLevelManager::StayOnLevel() {
    ResumePlay();
    Camera3D::SetCameraEnabled(true);
    // The player's current position and rotation are passed back in, so play goes on where it
    // stopped instead of at the start.
    _playerView->Respawn(_playerView->Object().Position(), _playerView->Object().Rotation(), false);
    OnAdRequest.Raise({.NeedToSkipTimer = true, .NeedToSkipAdditionalCondition = true});
    OnRestarted.Raise();
}

}  // namespace Cragspire::Levels
