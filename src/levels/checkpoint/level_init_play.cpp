// Pause, death, restart, the win and the skip.

#include "character/cameras/camera_3d.h"
#include "character/player/move_to_point.h"
#include "core/settings/sound_holder.h"
#include "core/transitions/transition_manager.h"
#include "economy/items/shop_item.h"
#include "levels/checkpoint/level_init.h"
#include "levels/main_menu.h"
#include "levels/player/controls.h"
#include "levels/player/player_view.h"
#include "levels/start/manager_steps.h"
#include "services/ads/banner_view.h"

namespace GameInitiations::Level {
namespace {

// NeedToShowAd and _btnToMenu both ask this, so the answer given to others matches what the way to
// the menu does.
bool AlwaysLeavesWithAd() {
    return World::Current().SceneName() == "lvl3";
}

}  // namespace

// Holding and releasing the screen.

void LevelInit::SetScreenFree(bool isFree) {
    // Camera input, gameplay input, cursor, banner and interface change together here. The pause
    // flags are left alone, so each caller sets those for itself.
    CameraPC->DisableInput = !isFree;
    isFree ? _playerInput->Gameplay.Enable() : _playerInput->Gameplay.Disable();
    Levels::CaptureCursor(isFree);
    SetBanner(isFree);
    EnableInterface(isFree);
}

void LevelInit::ScreenOnPause() {
    SetScreenFree(false);
}

void LevelInit::ScreenOutPause() {
    Guarded([this] { SetScreenFree(true); });
}

void LevelInit::SetBanner(bool isShown) const {
    if (BannerView) BannerView->Enable(isShown);
}

void LevelInit::CaptureInput(bool isCaptured) {
    isCaptured ? ScreenOnPause() : ScreenOutPause();
}

void LevelInit::DisablePlayerInput() {
    // While this is false, Pause ignores requests in both directions, until EnablePlayerInput,
    // ResumePlay or StayOnLevel sets it again.
    IsReadyToPause = false;
    ScreenOnPause();
}

void LevelInit::EnablePlayerInput() {
    ScreenOutPause();
    IsReadyToPause = true;
}

void LevelInit::PausePlayerState(bool isPaused) {
    // Sets only `pause`: IsPaused() doesn't change and OnPauseChanged isn't raised, but
    // Pause(true) now returns at once, so the pause window can't open over a shop.
    pause = isPaused;
    if (_playerPC) PlayerObject().SetActive(!isPaused);
}

// Pause.

void LevelInit::SetPaused(bool isPaused) {
    // Both flags change before the event goes out, so a listener that asks IsPaused() gets the new
    // state.
    pause = _isPaused = isPaused;
    InvokeOnPauseChanged();
}

// The game over and readiness flags come first, so a listener to the event raised by SetPaused
// finds the level ready to be paused again.
void LevelInit::ResumePlay() {
    _isGameOver = false;
    IsReadyToPause = true;
    SetPaused(false);
}

void LevelInit::Pause(bool needToPause) {
    // Resuming out of a game over would close its window and leave the player dead.
    if (Time().Scale() == 0 || !IsReadyToPause || _isGameOver || pause == needToPause) return;
    if (!needToPause) return _btnResume();
    // The player's object is off after the prize, during a skip and while a shop is open, and none
    // of these should get a pause window on top.
    if (!PlayerObject().IsActiveSelf()) return;
    ScreenOnPause();
    SetPaused(true);
    _windowRequest->OpenWindow(_pauseWindow, WindowType::Single);
}

void LevelInit::_btnResume() {
    ScreenOutPause();
    SetPaused(false);
    _windowRequest->CloseWindow(_pauseWindow, WindowType::Single);
}

// Death and restart.

void LevelInit::OnPlayerDead() {
    if (pause) _windowRequest->CloseWindow(_pauseWindow, WindowType::Single);
    _windowRequest->OpenWindow(_gameOverWindow, WindowType::Single);
    // _isPaused isn't touched, so a death alone doesn't count as a pause for IsPaused() and raises
    // no OnPauseChanged. ResumePlay clears both flags set here.
    pause = _isGameOver = true;
    ScreenOnPause();
}

void LevelInit::_btnDeclineSecretItem() {
    Settings::SoundHolder::PlayOneShot(audioDeath);
    Camera3D::SetCameraEnabled(false);
    _windowRequest->OpenWindow(_gameOverWindow, WindowType::Single);
    SetBanner(true);
}

// Serves the game over window: the player is put back at the save point before ResumePlay reports
// that play goes on, and OnRestarted is raised last, when everything is in place.
void LevelInit::Restart() {
    ScreenOutPause();
    CloseGameOverWindow();
    MoveToLevelPoint(false);
    Camera3D::SetCameraEnabled(true);
    ResumePlay();
    // With the default of 60, a restart at 45 seconds shows nothing and the count runs on, so
    // another at 65 shows the ad and starts again from 0.
    if (ADtimer > _timeToShowAd) {
        ADtimer = 0;
        _ad->ShowAd(Ad::AdType::Interstitial, false);
    }
    OnRestarted.Raise();
}

// Goes to the last entry whatever has been reached, and leaves the progress as it is. The list is
// never empty after Construct, which puts at least the start in it.
void LevelInit::SpawnOnLastPoint() {
    _playerPC->Respawn(oPoints.back()->Position(), oPoints.back()->Rotation());
}

void LevelInit::Teleport(int pos) {
    if (pos < 1 || std::cmp_greater(pos, oPoints.size())) return;
    PlayerObject().SetActive(false);
    // In a list made from the scene, 1 is the start and 2 is save point 1. Only the position is
    // set here, not the rotation or the progress.
    PlayerObject().SetPosition(oPoints[static_cast<size_t>(pos - 1)]->Position());
    PlayerObject().SetActive(true);
}

// The win, and the way out.

Levels::PrizeAmounts LevelInit::PrizeCurrency() const {
    // The price of the win item doubles as the size of the prize; without an item the amounts keep
    // their defaults.
    if (!_standardWinItem) return {};
    return {_standardWinItem->CoinsPrice(), _standardWinItem->GemsPrice()};
}

void LevelInit::GetPrize() {
    Settings::SoundHolder::PlayOneShot(audioPrize);
    ScreenOnPause();
    PlayerObject().SetActive(false);
    Camera3D::SetCameraEnabled(false);
    _windowRequest->OpenWindow(_winWindow, WindowType::Single);
    // From now on IsGameEnd() is true and a restart uses the last entry of oPoints. Clearing the
    // claim flag lets Win pay once for this prize.
    _isEndPoint = true;
    _isPrizeClaimed = false;
    // Reached while paused, the pause key would close the win window with the prize unclaimed.
    IsReadyToPause = false;
}

void LevelInit::Win(bool isReward) {
    // Only the first call after GetPrize pays, so a second press, or the other of the two rewards,
    // grants nothing more.
    if (std::exchange(_isPrizeClaimed, true)) return;
    Levels::GrantWinItem(isReward ? _rewardWinItem : _standardWinItem);
    _windowRequest->OpenWindow(_endWindow, WindowType::Single);
}

void LevelInit::StayOnLevel() {
    _isBonusDisabled = true;
    // GetPrize cleared this and _btnResume doesn't set it, so without the line the level couldn't
    // be paused after staying. _isEndPoint stays true, which keeps later restarts at the top.
    IsReadyToPause = true;
    _windowRequest->CloseAllWindows();
    _btnResume();
    OnAdRequest.Raise({.NeedToSkipTimer = true, .NeedToSkipAdditionalCondition = true});
    if (_playerPC) PlayerObject().SetActive(true);
    Camera3D::SetCameraEnabled(true);
}

bool LevelInit::NeedToShowAd() const {
    return _adOnRequest || _needToShowAd || AlwaysLeavesWithAd();
}

void LevelInit::_btnToMenu() {
    Log::Info("ToMenu");
    if (AlwaysLeavesWithAd()) {
        Log::Info("Show");
        _ad->ShowAd(Ad::AdType::Interstitial, true);
    }
    SceneLoader::TransitionManager::Instance()->Transition(std::string(Levels::MainMenuScene), 0);
}

// The skip.

void LevelInit::_btnSkipStage() {
    if (!_rewardTimer->CanShow() || !_ad->AdEnable()) return;
    _ad->ShowAd(Ad::AdType::Reward, false, this, [this] {
        // With a last save point of 5, a player at 3 goes to 4 and one at 5 stays at 5. The
        // progress is raised before the move, so it doesn't depend on the move finishing.
        const int next = ClampToPoints(GetSavePoint() + 1);
        _progress.RaiseTo(next);
        _rewardTimer->ShowAd();
        SkipTo(next);
    });
}

void LevelInit::SkipTo(int point) {
    // One skip at a time: a request during a move is dropped, not queued. Clamping keeps the
    // number valid as an index for PoseOf.
    if (!_skip.IsRunning()) _skip = Start(SkipMove(ClampToPoints(point)));
}

Task<> LevelInit::SkipMove(int point) {
    ScreenOutPause();
    CloseGameOverWindow();
    Camera3D::SetCameraEnabled(true);

    PlayerObject().SetActive(false);  // A living body would fall, and could die on the way.
    const Pose end = PoseOf(point).WorldPose();
    // The player's object has just been switched off, so the search must include inactive children
    // to find the mover.
    co_await PlayerObject()
        .GetInChildren<CharacterMovement::MoveToPoint>(Include::Inactive)
        .DoMove(PlayerObject().Position(), end.position, end.rotation, {CameraPC->Object()});
    // Ends the game over that a skip may have started from; until here _isGameOver can still be
    // set, and it holds off Pause during the move.
    ResumePlay();
    _playerPC->Respawn(end.position, end.rotation);
}

}  // namespace GameInitiations::Level
