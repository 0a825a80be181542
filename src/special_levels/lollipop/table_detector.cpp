/*
 * Walks the human through four stages: away from a table, near one, waiting on its chair, and in a
 * duel. Trigger events switch between away and near, a key or an on-screen button sits down or
 * gets up, and Update notices when somebody else's arrival has started the duel. SetStage keeps
 * the tips in step with the stage. The table seats the character through ITableDetector, and a win
 * or the dead zone brings the stage back to away.
 */
#include "special_levels/lollipop/table_detector.h"

#include "character/player/player.h"
#include "core/boot/full_load.h"
#include "core/settings/sound_holder.h"
#include "economy/power_ups/bonus_holder.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"

namespace Cragspire::Levels::VenomLolipop {

void TableDetector::Describe(Fields& fields) {
    fields.Required("_collider", _collider);
    fields.Required("_pcUiTip", _pcUiTip);
    fields.Required("_mobileUiTip", _mobileUiTip);
    fields.Required("_exitPcUiTip", _exitPcUiTip);
    fields.Required("_exitMobileUiTip", _exitMobileUiTip);
    fields.Required("_exitMobileUiButton", _exitMobileUiButton);
    fields.Required("_mobileUiButton", _mobileUiButton);
    fields.Required("_animator", _animator);
    fields.Required("_defaultAnimator", _defaultAnimator);
    fields.Required("_sitAnimator", _sitAnimator);
    fields.Required("_bonusHolder", _bonusHolder);
    fields.Required("_player", _player);
    fields.Required("_realTablePlayer", _realTablePlayer);
    fields.Required("_deadZone", _deadZone);
    fields("_sitClip", _sitClip);
    fields("_standClip", _standClip);
    fields.Inject(_playerInputSystem);
    fields.Inject(_inputUiRequest);
    fields.Inject(_gameState);
}

void TableDetector::OnCreate() {
    _collider->SetTrigger(true);
    SetStage(Stage::Away);
    // A win gives back the controls and the body, while the dead zone gives back the body alone.
    _realTablePlayer->OnPlayerStand.Subscribe(this, &TableDetector::Reset);
    _deadZone->OnZoneEnter.Subscribe(this, &TableDetector::EnablePlayer);
    _mobileUiButton->OnClick.Subscribe(this, &TableDetector::SitOnChair);
    _exitMobileUiButton->OnClick.Subscribe(this, &TableDetector::ExitChair);
}

void TableDetector::SetStage(Stage stage) {
    _stage = stage;
    const bool isPC = FullLoad::IsPC();
    _pcUiTip->SetActive(stage == Stage::Near && isPC);
    _mobileUiTip->SetActive(stage == Stage::Near && !isPC);
    _exitPcUiTip->SetActive(stage == Stage::Waiting && isPC);
    _exitMobileUiTip->SetActive(stage == Stage::Waiting && !isPC);
}

void TableDetector::OnTriggerEnter(Collider& other) {
    auto* table = other.Object().Find<TableController>();
    // A seated human keeps the table, since ExitChair must free the chair on the same one.
    if (!table || !table->IsSitFree() || _stage == Stage::Waiting || _stage == Stage::Duel) return;
    _currentTable = table;
    SetStage(Stage::Near);
}

void TableDetector::OnTriggerExit(Collider& other) {
    // With two overlapping volumes, entering B while near A makes B current, so the later exit
    // from A must not hide B's tip.
    if (_stage == Stage::Near && _currentTable == other.Object().Find<TableController>()) SetStage(Stage::Away);
}

void TableDetector::Update() {
    if (_stage != Stage::Near && _stage != Stage::Waiting) return;
    // Near a table, this means that others took both chairs. While waiting, it means that the
    // opponent has sat down, so the exit tip goes. It comes before the platform check because
    // mobile needs it too.
    if (_currentTable->IsGameStarted()) return SetStage(_stage == Stage::Near ? Stage::Away : Stage::Duel);
    // Leaving gives the controls back, which must not happen behind the pause window.
    if (!FullLoad::IsPC() || _gameState->IsPaused()) return;
    if (_playerInputSystem->Global.Cancel.GetButton()) ExitChair();
    if (_playerInputSystem->Gameplay.SitOnChair.GetButton()) SitOnChair();
}

void TableDetector::SitOnChair() {
    if (_stage != Stage::Near) return;
    // First, so that nothing is left half switched if a bot has just taken the last chair.
    if (!_currentTable->IsSitFree()) return SetStage(Stage::Away);

    _bonusHolder->DisableAllBonuses();
    _playerInputSystem->Gameplay.Disable();
    _animator->SetController(_sitAnimator);
    _currentTable->StartGame(*this);
    // The second sitter starts the duel at once, and the first one has to wait.
    SetStage(_currentTable->IsGameStarted() ? Stage::Duel : Stage::Waiting);
    _inputUiRequest->SetActive(false, true);
    _inputUiRequest->BlockPause(true);
    Settings::SoundHolder::PlayOneShot(_sitClip);
}

void TableDetector::ExitChair() {
    if (_stage != Stage::Waiting || !_currentTable->EndGameNotStarted(*this)) return;
    Reset();
    // Reset ends in Away, so Near must come after it. The player can then sit down again without a
    // new trigger event.
    SetStage(Stage::Near);
    Settings::SoundHolder::PlayOneShot(_standClip);
}

void TableDetector::Reset() {
    _playerInputSystem->Gameplay.Enable();
    EnablePlayer();
    _inputUiRequest->SetActive(true, false);
}

void TableDetector::EnablePlayer() {
    _animator->SetController(_defaultAnimator);
    _inputUiRequest->BlockPause(false);
    _player->SetEnabled(true);
    SetStage(Stage::Away);
    _bonusHolder->EnableAllBonuses();
}

}  // namespace Cragspire::Levels::VenomLolipop
