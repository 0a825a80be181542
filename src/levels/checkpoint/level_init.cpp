// The level's start and its counter; level_init_play.cpp has what happens from then on.

#include "levels/checkpoint/level_init.h"

#include "character/cameras/camera_3d.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/hud/progress_text_view.h"
#include "levels/intro/lines_animation.h"
#include "levels/player/controls.h"
#include "levels/player/player_view.h"
#include "levels/save_points/coin.h"
#include "levels/start/manager_steps.h"
#include "services/ads/banner_view.h"
#include "services/interstitials/show_ad_on_request.h"

namespace GameInitiations::Level {

void LevelInit::Describe(Fields& fields) {
    fields("_standardWinItemId", _standardWinItemId);
    fields("_rewardWinItemId", _rewardWinItemId);
    fields("PointsOnLvl", PointsOnLvl);
    fields.Required("startPoint", startPoint);
    fields("oPoints", oPoints);
    fields("StandartObjects", StandartObjects);
    fields("Interface_Standart", Interface_Standart);
    fields("pointsCount", pointsCount);
    fields("imgFillCounter", imgFillCounter);
    fields("BannerView", BannerView);
    fields.Required("CameraPC", CameraPC);
    fields("_linesAnimation", _linesAnimation);
    fields("_adOnRequest", _adOnRequest);
    fields.Required("_playerPC", _playerPC);
    fields("audioRestart", audioRestart);
    fields("audioPrize", audioPrize);
    fields("audioDeath", audioDeath);
    fields("_needToShowAd", _needToShowAd);
    fields("_timeToShowAd", _timeToShowAd);
    fields.Required("_pauseWindow", _pauseWindow);
    fields.Required("_gameOverWindow", _gameOverWindow);
    fields.Required("_winWindow", _winWindow);
    fields.Required("_endWindow", _endWindow);
    fields.Inject(_inputUiRequest);
    fields.Inject(_windowRequest);
    fields.Inject(_ad);
    fields.Inject(_rewardTimer);
    fields.Inject(_logger);
    fields.Inject(_playerInput);
    DescribeOperations(fields);
}

// The operation names are strings of their own: "_btnRestart" runs Restart and "_btnStayOnLevel"
// runs StayOnLevel, so renaming a method here leaves the name unchanged.
void LevelInit::DescribeOperations(Fields& fields) {
    fields.Operation("_btnRestart", this, &LevelInit::Restart);
    fields.Operation("_btnResume", this, &LevelInit::_btnResume);
    fields.Operation("_btnToMenu", this, &LevelInit::_btnToMenu);
    fields.Operation("_btnStayOnLevel", this, &LevelInit::StayOnLevel);
    fields.Operation("_btnSkipStage", this, &LevelInit::_btnSkipStage);
    fields.Operation("_btnDeclineSecretItem", this, &LevelInit::_btnDeclineSecretItem);
    fields.Operation("DisablePlayerInput", this, &LevelInit::DisablePlayerInput);
    fields.Operation("EnablePlayerInput", this, &LevelInit::EnablePlayerInput);
    fields.Operation("PausePlayerState", this, &LevelInit::PausePlayerState);
    fields.Operation("SpawnOnLastPoint", this, &LevelInit::SpawnOnLastPoint);
    fields.Operation("Teleport", this, &LevelInit::Teleport);
    // Takes no argument, so it can only turn the interface on, and after HideAll it does nothing
    // until Show.
    fields.Operation("SetUI", [this] { EnableInterface(true); });
}

void LevelInit::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    _progress = Levels::LevelProgress(saveLoad);
    // The list has to be filled before the next line takes its size and before MoveToLevelPoint
    // looks up a pose in it.
    if (oPoints.empty()) CollectSavePoints();
    // Entry 0 is the start and doesn't count as progress, so six entries give a total of 5. A
    // course with nothing but its start still gets 1.
    if (PointsOnLvl <= 0) PointsOnLvl = std::max(static_cast<int>(oPoints.size()) - 1, 1);

    _windowRequest->Init();
    _standardWinItem = Levels::FindWinItem(_standardWinItemId);
    _rewardWinItem = Levels::FindWinItem(_rewardWinItemId);
    // From here to the camera lines everything is switched off that BeginPlay switches on again,
    // so the player can't act while Init is still waiting for the windows.
    EnableInterface(false);
    _playerInput->Gameplay.Disable();
    Camera3D::SetCameraEnabled(false);
    CameraPC->Object().SetActive(false);
    MoveToLevelPoint(true);
}

// Inactive save points are included, so one that is hidden in the scene still keeps its place in
// the numbering.
void LevelInit::CollectSavePoints() {
    std::vector<Coin*> coins = World::Current().FindAll<Coin>(Include::Inactive);
    std::ranges::stable_sort(coins, {}, &Coin::Index);
    oPoints = {startPoint};
    for (const Coin* coin : coins) {
        // The size of the list is the number that must come next: with only the start in it, that
        // is 1. Save points 1, 2, 4 stop at 4, where 3 was due, and a repeated number stops in the
        // same way. The points gathered so far stay in the list.
        if (std::cmp_not_equal(coin->Index(), oPoints.size())) {
            return Log::Error("{} is save point {}, where {} should come next", coin->Object().Path(), coin->Index(),
                              oPoints.size());
        }
        oPoints.emplace_back(coin->Object());
    }
}

void LevelInit::MoveToLevelPoint(bool firstStart) {
    // Once the prize is reached the last entry is used whatever the stored progress says, because
    // Prize_Chest has by then saved 0 for the scene and the player would land back at the start.
    const SceneObject& pose = _isEndPoint ? *oPoints.back() : PoseOf(GetSavePoint());
    if (firstStart) {
        _playerPC->Init(false, pose.Position(), pose.Rotation(), true);
    } else {
        _playerPC->Respawn(pose.Position(), pose.Rotation());
        Settings::SoundHolder::PlayOneShot(audioRestart);
    }
}

// Waits for the windows before play begins, since BeginPlay may have to open the game over window
// straight away. The transition lifts last, when the counter, the input and the camera are already
// set.
Task<> LevelInit::Init() {
    if (!_playerPC) co_return;
    co_await NextFrame();
    co_await Levels::PreloadTogether(*_windowRequest, this, {_pauseWindow, _gameOverWindow, _winWindow, _endWindow});

    Levels::FollowCameraSpeedSetting(this, *_saveLoad);
    ShowProgress();
    if (StandartObjects) StandartObjects->SetActive(true);
    LogStart();
    BeginPlay();
    co_await Levels::LiftTransition();
}

// In the scene "lvl2" this sends "level2_start" to both networks and then "level_start" to
// CloudAnalytics alone. A scene outside lvl1 to lvl4 sends only the second.
void LevelInit::LogStart() const {
    using enum Analytics::Networks;
    for (int number = 1; number <= 4; ++number) {
        if (World::Current().SceneName() == fmt::format("lvl{}", number))
            _logger->Log(fmt::format("level{}_start", number), AppStats | CloudAnalytics);
    }
    _logger->Log("level_start", CloudAnalytics);
}

void LevelInit::BeginPlay() {
    ResumePlay();
    ADtimer = 0;
    EnableInterface(true);
    CameraPC->Object().SetActive(true);
    Camera3D::SetCameraEnabled(true);
    _playerInput->Gameplay.Enable();
    Levels::CaptureCursor(true);
    if (_linesAnimation) _linesAnimation->Hide();
    // Lets Update through: until now neither the ad timer nor the counter has been running.
    _isInit = true;

    // This has to stay below the lines above. OnPlayerDead sets the game over flag and takes the
    // input and the cursor away, and ResumePlay and the calls after it would undo that.
    _playerPC->OnPlayerDead.Subscribe(this, &LevelInit::OnPlayerDead);
    // The player has been in the world since the scene loaded.
    if (_playerPC->IsDead()) OnPlayerDead();
}

void LevelInit::Update() {
    if (!_isInit) return;
    // Adds up from BeginPlay on; Restart compares it with _timeToShowAd and sets it back to 0 when
    // it shows an ad.
    ADtimer += Time().Delta();
    ShowProgress();
}

void LevelInit::ShowProgress() {
    const int reached = _progress.Reached(PointsOnLvl);
    // Update calls this every frame, but the widgets are touched only when the number changes.
    // _shownPoint starts empty and so differs from any number, which makes the first call draw
    // even a 0.
    if (std::exchange(_shownPoint, reached) == reached) return;
    // At the total there is no further save point to offer. Nothing sets the flag back, so it
    // holds even if the stored progress later drops.
    if (reached == PointsOnLvl) _isBonusDisabled = true;
    Levels::ShowProgress(pointsCount.Get(), imgFillCounter.Get(), reached, PointsOnLvl);
}

void LevelInit::EnableInterface(bool isActive) {
    // Blocks switching off as well as on, so while the player has the interface hidden, pauses and
    // restarts leave it alone.
    if (!_needToShowWindow) return;
    if (_inputUiRequest) _inputUiRequest->SetActive(isActive, false);
    if (Interface_Standart) Interface_Standart->SetActive(isActive);
}

void LevelInit::HideAll() {
    EnableInterface(false);
    // Cleared only after the interface is off; the other way round EnableInterface would return
    // before hiding anything.
    _needToShowWindow = false;
}

void LevelInit::Show() {
    // Set first, or the call below would be ignored.
    _needToShowWindow = true;
    EnableInterface(true);
}

void LevelInit::OnDestroy() {
    // The level can end while Gameplay is off, after a pause or a win for example, and the input
    // system is injected rather than owned, so it is handed back switched on.
    if (_playerInput) _playerInput->Gameplay.Enable();
    Levels::CaptureCursor(false);
    EnableInterface(false);
}

SceneObject& LevelInit::PlayerObject() const {
    return _playerPC->Object();
}

}  // namespace GameInitiations::Level
