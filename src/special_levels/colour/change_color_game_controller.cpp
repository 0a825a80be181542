/*
 * Runs the rounds as a small state machine that Update() advances each frame. Nothing moves until
 * StartGame(); the countdown then leads to rounds that swap between a phase in which a colour is
 * called and one in which its tiles stand alone. All phases share one timer, which is set to zero
 * at each change. The map controller moves the tiles, the view shows the colour, and bots follow
 * through the events.
 */
#include "special_levels/colour/change_color_game_controller.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "special_levels/colour/current_color_view.h"
#include "special_levels/common/timer.h"

namespace Cragspire::Levels::ChangeColor {

void ChangeColorGameController::Describe(Fields& fields) {
    fields("_startGameDelay", _startGameDelay);
    fields("_changeColorTime", _changeColorTime);
    fields("_prepareTime", _prepareTime);
    fields("_chosenColorTime", _chosenColorTime);
    fields.Check("_startGameDelay", _startGameDelay >= 0, "must not be negative");
    fields.Check("_changeColorTime", _changeColorTime >= 0.5F, "must be at least half a second");
    // Keeps the moment of the warning within the call. With 5 and 2 it falls at 3 seconds; with
    // equal values it comes on the first frame of the call.
    fields.Check("_prepareTime", _prepareTime >= 0 && _prepareTime <= _changeColorTime,
                 "must lie between 0 and _changeColorTime");
    fields.Check("_chosenColorTime", _chosenColorTime >= 1, "must be at least a second");
    fields.Required("_colorView", _colorView);
    fields.Required("_startGameTimer", _startGameTimer);
    fields.Required("_changeColorTimer", _changeColorTimer);
    fields.Required("_colorMapController", _colorMapController);
    fields.Required("_roadBlockTransform", _roadBlockTransform);
    fields("_gameStartSound", _gameStartSound);
    fields("_blocksDisabled", _blocksDisabled);
    fields.Operation("Stop", this, &ChangeColorGameController::Stop);
}

void ChangeColorGameController::OnCreate() {
    _colorView->Hide();
    _startGameTimer->Disable();
    _changeColorTimer->Disable();
}

void ChangeColorGameController::Update() {
    if (_currentAction == Step::Countdown) {
        CountDown();
    } else if (_currentAction == Step::Round) {
        PlayRound();
    }
}

float ChangeColorGameController::TimeLeft() const {
    // The timer may pass its limit by part of a frame, so callers can see a value slightly below 0
    // until the next update.
    if (_currentAction == Step::Countdown) return static_cast<float>(_startGameDelay) - _timerIterator;
    if (_currentAction == Step::None) return 0;
    return (_isTimeToColorRemove ? _changeColorTime : static_cast<float>(_chosenColorTime)) - _timerIterator;
}

void ChangeColorGameController::StartGame() {
    _roadBlockTransform->SetActive(true);
    _colorView->Hide();
    _startGameTimer->Enable();
    _timerIterator = 0;
    // The rounds do not count as begun yet, so ResetPlayer() still returns false during a first
    // countdown.
    _currentAction = Step::Countdown;
}

void ChangeColorGameController::CountDown() {
    const auto delay = static_cast<float>(_startGameDelay);
    if (_timerIterator < delay) {
        _timerIterator += Time().Delta();
        _startGameTimer->UpdateTimer(delay - _timerIterator, true);
        return;
    }
    _roadBlockTransform->SetActive(false);
    _startGameTimer->Disable();
    _timerIterator = 0;
    _isTimeToColorRemove = true;
    _currentAction = Step::Round;
    // Drawn before the view and the event below, so that those who hear GameStarted can already
    // read the colour.
    _fieldSetting = _colorMapController->GetRandomSetting();
    _changeColorTimer->Enable();
    _colorView->SetInfo(_fieldSetting);
    Settings::SoundHolder::PlayOneShot(_gameStartSound);
    _isGameStart = true;
    GameStarted.Raise();
}

// A phase changes on the first frame that begins with its time up; that frame does not count towards the next one.
void ChangeColorGameController::PlayRound() {
    if (_isTimeToColorRemove) {
        // Tested before the end of the call, so that even one long frame that passes both moments
        // raises the warning before the tiles vanish. The flag keeps it to one warning for each
        // call.
        if (!_isPrepareInvoked && _timerIterator >= _changeColorTime - _prepareTime) {
            PrepareColorChanging.Raise();
            _colorMapController->Warn(_fieldSetting);
            _isPrepareInvoked = true;
        }
        if (_timerIterator >= _changeColorTime) return RemoveColors();
        _timerIterator += Time().Delta();
        _changeColorTimer->UpdateTimer(_changeColorTime - _timerIterator, true);
        return;
    }
    const auto chosenTime = static_cast<float>(_chosenColorTime);
    if (_timerIterator >= chosenTime) return BringBack();
    _timerIterator += Time().Delta();
    _changeColorTimer->UpdateTimer(chosenTime - _timerIterator, false);
}

void ChangeColorGameController::RemoveColors() {
    Settings::SoundHolder::PlayOneShot(_blocksDisabled);
    // Must come before the next draw, since it needs the colour that was called. From that draw
    // until the tiles return, CurrentFieldSetting() already gives the coming colour, although the
    // view is hidden.
    _colorMapController->RemoveRandom(_fieldSetting);
    // Drawn now, among all colours, so the same one may come twice.
    _fieldSetting = _colorMapController->GetRandomSetting();
    _colorView->Hide();
    _timerIterator = 0;
    _isTimeToColorRemove = false;
    _isAllBlocksEnabled = false;
}

void ChangeColorGameController::BringBack() {
    _colorMapController->EnableAll();
    _colorView->SetInfo(_fieldSetting);
    _timerIterator = 0;
    _isTimeToColorRemove = true;
    _isPrepareInvoked = false;
    // Set before the event is raised, so that a listener that asks IsAllBlocksEnabled() gets the
    // new answer, and a bot that reaches the spawn exit now is not held.
    _isAllBlocksEnabled = true;
    AllBlocksEnabled.Raise();
}

bool ChangeColorGameController::ResetPlayer() {
    if (!_isGameStart) return false;
    _isTimeToColorRemove = true;
    _colorMapController->EnableAll();
    // During a call this is the same colour again. While the tiles are gone it is the one already
    // drawn for the next call, so the interrupted phase is cut short and not repeated.
    _colorView->SetInfo(_fieldSetting);
    _timerIterator = 0;
    _changeColorTimer->UpdateTimer(_changeColorTime, true);
    // The call starts over in full, so its warning has to come again.
    _isPrepareInvoked = false;
    // Every tile is back, so bots held at the spawn for a missing field may go too.
    _isAllBlocksEnabled = true;
    AllBlocksEnabled.Raise();
    return true;
}

void ChangeColorGameController::Stop() {
    // Without a step Update() does nothing, and with the start flag cleared below ResetPlayer()
    // refuses until a new countdown has ended.
    _currentAction = Step::None;
    _roadBlockTransform->SetActive(true);
    _startGameTimer->Disable();
    _changeColorTimer->Disable();
    _isGameStart = false;
}

}  // namespace Cragspire::Levels::ChangeColor
