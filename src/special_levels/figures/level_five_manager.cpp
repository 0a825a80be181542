/*
 * Runs the figures level from loading to the prize. Init waits for the scene resources, BeginPlay
 * subscribes to the figures, the chest and, in the night variant, the trigger, and from then on
 * their events drive the level. Each figure moves the progress view, the last one starts the cut
 * scene, and the chest offers the prize and sets _isEnd. The death handlers set _isOver, which the
 * cut scene and the ad's return read before they resume play. Construct has to come before
 * BeginPlay, which uses the analytics pointer it stores.
 */
#include "special_levels/figures/level_five_manager.h"

#include "bots/maniac/maniac.h"
#include "core/boot/full_load.h"
#include "economy/power_ups/bonus_holder.h"
#include "economy/power_ups/divudud_hint_bonus.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "levels/checkpoint/prize_chest.h"
#include "levels/hud/progress_text_view.h"
#include "levels/level_progress.h"
#include "levels/start/scene_resource_loader.h"
#include "services/interstitials/show_ad_on_request.h"
#include "special_levels/figures/divudud_hint.h"
#include "special_levels/figures/divudud_manager.h"
#include "special_levels/figures/open_prize.h"

namespace Cragspire::Levels {

using Analytics::Networks;

void LevelFiveManager::Describe(Fields& fields) {
    SpecialLevelManager::Describe(fields);
    fields.Required("_divududManager", _divududManager);
    fields.Required("_progressView", _progressView);
    fields.Required("_openPrize", _openPrize);
    fields.Required("_prizeChest", _prizeChest);
    fields.Required("_sceneResourceLoader", _sceneResourceLoader);
    fields.Required("_divududHint", _divududHint);
    fields("_divududPCHint", _divududPCHint);
    fields("_divududMobileHint", _divududMobileHint);
    fields("_portalTransform", _portalTransform);
    fields("_levelStartAnalyticsKey", _levelStartAnalyticsKey);
    fields("_useStable", _useStable);
    fields.Required("_levelUnlockedMessage", _levelUnlockedMessage);
    fields("_isManiacMode", _isManiacMode);
    fields("_maniacTrigger", _maniacTrigger);
    fields("_musicSource", _musicSource);
    fields("_gameOverWindowManiac", _gameOverWindowManiac);
    fields("_adOnRequest", _adOnRequest);
    // Each of the four may be empty in the ordinary variant. Night code uses them without a test
    // of its own, so this check is what guards those uses.
    fields.Check("_isManiacMode",
                 !_isManiacMode || (_maniacTrigger && _musicSource && _adOnRequest && !_gameOverWindowManiac.empty()),
                 "the night hunt needs its _maniacTrigger, _musicSource, _adOnRequest and _gameOverWindowManiac");
}

void LevelFiveManager::Construct(Save::ISaveLoad& saveLoad, Analytics::IAnalyticsLogger& analyticsLogger) {
    SpecialLevelManager::Construct();
    _saveLoad = &saveLoad;
    _analyticsLogger = &analyticsLogger;
    const int count = _divududManager->ZudidaiesCount();
    _progressView->Init(count);
    // OnDivududTaken runs only when the manager reports a count, so the loaded progress is put on
    // the view here, after the view has been given its total.
    _progressView->UpdateProgress(LoadProgress(saveLoad, SceneProgressKey(), count));
    // Outside the night variant _adOnRequest may be empty, hence the condition.
    if (_isManiacMode) _adOnRequest->OnComplete.Subscribe(this, &LevelFiveManager::OnAdComplete);
}

// The start.

void LevelFiveManager::OnCreate() {
    SpecialLevelManager::OnCreate();
    if (_portalTransform) _portalTransform->SetActive(false);
    SetCursor(false);
}

/// The ground is made in the first frames of the start, so the player waits for it.
void LevelFiveManager::PlacePlayer() {
    const auto place = [this] {
        _playerView->Init(_useStable, _startTransform->Position(), _startTransform->Rotation(), false);
    };
    if (_sceneResourceLoader->Loaded()) return place();
    _sceneResourceLoader->OnLoaded.Subscribe(this, place);
}

Task<> LevelFiveManager::Init() {
    // The base class starts only once the resources are loaded.
    co_await WaitUntil([this] { return _sceneResourceLoader->Loaded(); });
    co_await SpecialLevelManager::Init();
}

std::vector<std::string> LevelFiveManager::WindowsToPreload() const {
    std::vector<std::string> windows = SpecialLevelManager::WindowsToPreload();
    // Each variant adds one window: the night hunt its own game-over window, the ordinary level
    // the unlocked message.
    windows.push_back(_isManiacMode ? _gameOverWindowManiac : _levelUnlockedMessage);
    return windows;
}

void LevelFiveManager::BeginPlay() {
    // All handlers are attached before the base class begins play, so an event raised during that
    // call already reaches them.
    if (_isManiacMode) _maniacTrigger->Triggered.Subscribe(this, &LevelFiveManager::OnPlayerDeadManiac);
    _divududManager->OnTakenCountUpdate.Subscribe(this, &LevelFiveManager::OnDivududTaken);
    _divududManager->OnAllZudidaiesTaken.Subscribe(this, &LevelFiveManager::OnAllZudidaiesTaken);
    _prizeChest->OnPrizeGet.Subscribe(this, &LevelFiveManager::OnPrizeGet);
    SpecialLevelManager::BeginPlay();
    _analyticsLogger->Log("level_start", Networks::All);
    _analyticsLogger->Log(_levelStartAnalyticsKey, Networks::All);
    SetPause(false);
}

void LevelFiveManager::ShowHud(bool isShown) {
    SpecialLevelManager::ShowHud(isShown);
    const Ref<SceneObject>& hint = FullLoad::IsPC() ? _divududPCHint : _divududMobileHint;
    // Once the prize is taken, _isEnd keeps the hint hidden even if the HUD is shown again. Either
    // hint may be left unset.
    if (hint) hint->SetActive(isShown && !_isEnd);
}

void LevelFiveManager::CaptureInput(bool isCaptured) {
    SpecialLevelManager::CaptureInput(isCaptured);
    // Listeners are told after the base class has handled the change.
    OnInputCaptured.Raise(isCaptured);
}

// The figures.

void LevelFiveManager::OnDivududTaken(int progress) {
    _progressView->UpdateProgress(progress);
    _analyticsLogger->Log("progress", World::Current().SceneName(), std::to_string(progress), Networks::GameStats);
}

void LevelFiveManager::OnAllZudidaiesTaken() {
    // The cut scene spans many frames, so it runs as a task and the event's handler does not wait
    // for it.
    Start(PlayCutScene());
}

// Input, the UI and the readiness to pause are taken away before the wait and given back after it.
// A step added to one half needs its counterpart in the other.
Task<> LevelFiveManager::PlayCutScene() {
    _playerInput->Gameplay.Disable();
    SetActiveUI(false);
    _isReadyToPause = false;
    SetPause(true);
    co_await _openPrize->Open();
    // A fall during the cut scene has its game-over window up by now.
    if (_isOver) co_return;
    _isReadyToPause = true;
    SetPause(false);
    SetActiveUI(true);
    _playerInput->Gameplay.Enable();
}

void LevelFiveManager::ActivateAdBonus() {
    _divududHint->SetDestination();
}

// Death and restart.

void LevelFiveManager::OnPlayerDead() {
    _isOver = true;
    GameOver(_gameOverWindow);
}

void LevelFiveManager::OnPlayerDeadManiac() {
    // The first end of a run counts: a catch after a fall, or a second touch, neither opens
    // another window nor pauses the music.
    if (_isOver) return;
    _isOver = true;
    _musicSource->Pause();
    GameOver(_gameOverWindowManiac);
}

void LevelFiveManager::RespawnPlayer() {
    if (_useStable) return _playerView->Respawn(Vec3(0), _startTransform->Rotation());
    _playerView->Respawn(_startTransform->Position(), _startTransform->Rotation(), true);
}

void LevelFiveManager::Restart() {
    // A catch pauses the music but a fall does not, so it is resumed only if it is silent.
    if (_isManiacMode && !_musicSource->IsPlaying()) _musicSource->Resume();
    RespawnPlayer();
    // Cleared before the ad is asked for, because OnAdComplete does nothing while the flag is set.
    _isOver = false;
    // If this returns true, ResumePlay is left to OnAdComplete. Otherwise, and always in the
    // ordinary variant, play resumes below and OnAdRequest is raised with its default options.
    if (_isManiacMode &&
        _adOnRequest->CheckAndShow({.NeedToSkipTimer = true, .NeedToSkipAdditionalCondition = false})) {
        OnRestarted.Raise();
        return;
    }
    ResumePlay();
    OnRestarted.Raise();
    OnAdRequest.Raise({});
}

void LevelFiveManager::OnAdComplete() {
    // A player who died again between the restart and the end of the ad stays in the game-over
    // state.
    if (_isOver) return;
    ResumePlay();
    OnRestarted.Raise();
}

void LevelFiveManager::StayOnLevel() {
    _windowRequest->CloseAllWindows();
    CaptureInput(false);
    _isReadyToPause = true;
    SetPause(false);
    OnAdRequest.Raise({.NeedToSkipTimer = true, .NeedToSkipAdditionalCondition = true});
}

// The prize.

void LevelFiveManager::OnPrizeGet() {
    OfferPrize();
    _playerView->Bonuses().SetActive<Bonus::DivududHintBonus>(false);
    // From here IsGameEnd answers true, and nothing in this class sets the flag back.
    _isEnd = true;
    SetPause(true);
}

void LevelFiveManager::Win(bool isReward) {
    SpecialLevelManager::Win(isReward);
    // Reverses the hiding done in OnCreate. A level without a portal leaves the reference unset.
    if (_portalTransform) _portalTransform->SetActive(true);
}

void LevelFiveManager::OnDestroy() {
    SetActiveUI(false);
    // The prize or the cut scene may have left the game paused, so the pause is lifted as the
    // level goes away.
    SetPause(false);
}

}  // namespace Cragspire::Levels
