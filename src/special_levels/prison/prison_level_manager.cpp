/*
 * Runs the prison level on a single stored number, the index of the last save point reached.
 * Starting and respawning both read it afresh through `Progress` and take their pose from that
 * point's marker. The ad skip writes a higher number first and then moves the player there.
 */
#include "special_levels/prison/prison_level_manager.h"

#include "character/player/move_to_point.h"
#include "engine/content/fields.h"
#include "levels/hud/progress_text_view.h"
#include "levels/level_progress.h"
#include "levels/save_points/coin.h"
#include "levels/save_points/markers.h"

namespace Cragspire {

void PrisonLevelManager::Describe(Fields& fields) {
    SpecialLevelManager::Describe(fields);
    fields.Required("_progressTextView", _progressTextView);
    fields.Required("_moveToPoint", _moveToPoint);
    fields.Required("_camera", _camera);
    fields.Required("_lastCoin", _lastCoin);
    fields.Required("_savePoints", _savePoints);
    // With an empty list `LastPoint` would be -1, and `Marker` would turn that into a huge index.
    fields.Check("_savePoints", !_savePoints.empty(), "must hold the start");
    fields.Operation("Teleport", this, &PrisonLevelManager::Teleport);
}

// Unlike the other levels, this one leaves the controls free before the start.
void PrisonLevelManager::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    _saveKey = Levels::SceneProgressKey();
    _windowRequest->Init();
}

void PrisonLevelManager::OnCreate() {
    SpecialLevelManager::OnCreate();
    _lastCoin->OnCoinTaken.Subscribe(this, [this] { _isBonusDisabled = true; });
}

void PrisonLevelManager::Update() {
    _progressTextView->UpdateProgress(Progress());
}

int PrisonLevelManager::Progress() const {
    return Levels::LoadProgress(*_saveLoad, _saveKey, LastPoint());
}

const SceneObject& PrisonLevelManager::Marker(int point) const {
    return _savePoints[static_cast<size_t>(point)]->Object();
}

void PrisonLevelManager::BeginPlay() {
    _progressTextView->Init(LastPoint());
    // A coin taken in an earlier session raises no event now, so the stored progress must also be
    // able to disable the bonus.
    _isBonusDisabled |= Progress() >= _lastCoin->Index();
    const SceneObject& marker = Marker(Progress());
    _playerView->Init(false, marker.Position(), marker.Rotation(), true);
    SpecialLevelManager::BeginPlay();
}

void PrisonLevelManager::RespawnPlayer() {
    const SceneObject& marker = Marker(Progress());
    _playerView->Respawn(marker.Position(), marker.Rotation());
}

Task<> PrisonLevelManager::SkipToNextPoint() {
    ReleaseScreen();
    // With five save points, 3 becomes 4, and 4 stays 4.
    const int next = std::min(Progress() + 1, LastPoint());
    _isBonusDisabled |= next >= _lastCoin->Index();
    // Saved before the move, so a respawn during it already goes to the new point.
    _saveLoad->Save(_saveKey, next);
    _saveLoad->Push();

    const Pose target = Marker(next).WorldPose();
    co_await _moveToPoint->DoMove(_playerView->Object().Position(), target.position, target.rotation, {_camera});
    _playerView->Respawn(target.position, target.rotation);
    _isReadyToPause = true;
    OnRestarted.Raise();
}

void PrisonLevelManager::Teleport(int point) {
    // `Marker` does not check its index, so the range is tested here: with five points, 0 to 4
    // pass.
    if (point < 0 || point > LastPoint()) return;
    SceneObject& player = _playerView->Object();
    player.SetActive(false);
    player.SetPosition(Marker(point).Position() + Axis::Up);
    player.SetActive(true);
}

}  // namespace Cragspire
