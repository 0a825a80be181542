/*
 * Runs the red-light game with a coroutine and a frame update side by side. GameLoop waits through
 * the countdown and the light phases and sets the flag that lets the watcher shoot. Update counts
 * the time, shoots movers while that flag is set, and ends the game at the time-up. The trigger
 * callbacks keep the list of characters in the zone, which serves both for the shooting and for
 * deciding whether the player has lost. Stop clears this shared state before it tells the
 * listeners.
 */
#include "special_levels/dont_move/move_seeker.h"

#include "character/player/player.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "levels/player/player_view.h"
#include "special_levels/dont_move/dont_move_view.h"
#include "special_levels/dont_move/killer.h"
#include "special_levels/dont_move/watcher_props.h"

namespace Cragspire::Levels::DontMove {
namespace {

using MOSSGATE::StrideKit::Player;

Player* CharacterOf(const Collider& collider) {
    return collider.Object().Find<Player>();
}

// Bots are characters of the same class, so the layer tells the human apart.
bool IsHuman(const Player& character) {
    return character.Object().IsOnLayer("Player");
}

}  // namespace

void MoveSeeker::Describe(Fields& fields) {
    fields.Required("_dontMoveView", _dontMoveView);
    fields.Required("_startTimer", _startTimer);
    fields.Required("_gameDoor", _gameDoor);
    fields.Required("_killer", _killer);
    fields("_startDelay", _startDelay);
    fields("_minRedTime", _minRedTime);
    fields("_minGreenTime", _minGreenTime);
    fields("_maxRedTime", _maxRedTime);
    fields("_maxGreenTime", _maxGreenTime);
    fields("_gameTime", _gameTime);
    fields("_dollRotateTime", _dollRotateTime);
    // Without a lower bound a phase of no length would spin the loop without end.
    for (const auto& [name, value] : {std::pair{"_startDelay", _startDelay},
                                      {"_minRedTime", _minRedTime},
                                      {"_minGreenTime", _minGreenTime},
                                      {"_maxRedTime", _maxRedTime},
                                      {"_maxGreenTime", _maxGreenTime},
                                      {"_gameTime", _gameTime},
                                      {"_dollRotateTime", _dollRotateTime}})
        fields.Check(name, value >= 0.1F, "must be at least 0.1 s");
    fields.Check("_maxRedTime", _maxRedTime >= _minRedTime, "must not be below _minRedTime");
    fields.Check("_maxGreenTime", _maxGreenTime >= _minGreenTime, "must not be below _minGreenTime");
    fields("_startSound", _startSound);
    fields("_redLightSound", _redLightSound);
    fields("_greenLightSound", _greenLightSound);
    fields("_shotSound", _shotSound);
    // For the lamps and the sounds of the scenery.
    fields("OnGameStart", OnGameStart);
    fields("OnGreenShow", OnGreenShow);
    fields("OnRedShow", OnRedShow);
    fields("OnGameInit", OnGameInit);
    fields("OnGameStopped", OnGameStopped);
    fields.Inject(_playerView);
}

void MoveSeeker::OnCreate() {
    _dontMoveView->Hide();
    _startTimer->Disable();
}

void MoveSeeker::OnDisable() {
    _gameLoop.Cancel();
    // With the loop cancelled, flags left set would have Update go on counting and shooting once
    // the component is enabled again.
    _isStarted = _isPlayerKilled = _isTimeToKill = false;
}

// The zone.

void MoveSeeker::OnTriggerEnter(Collider& other) {
    Player* character = CharacterOf(other);
    // A character whose second collider enters is not listed twice, which would draw two bullets
    // at once.
    if (character && std::ranges::find(_players, Ref(*character)) == _players.end()) _players.emplace_back(*character);
}

void MoveSeeker::OnTriggerExit(Collider& other) {
    // Leaving the zone is also how the player wins, because IsPlayerLost looks for a human still
    // on the list.
    if (Player* character = CharacterOf(other)) std::erase(_players, Ref(*character));
}

// The game.

void MoveSeeker::Begin() {
    // The bots sent away by the game's beginning are judged as out of a game.
    _gameLoop = Start(GameLoop(), WhileEnabled());
    // DontMovePossibleRespawnChecker lets any bot back while this is false, even one whose zone is
    // still Game.
    _isStarted = true;
}

Task<> MoveSeeker::GameLoop() {
    OnGameInit.Raise();
    if (_needToShow) _startTimer->Enable();
    _isStartTime = true;
    co_await Delay(_startDelay);

    _gameDoor->Open();
    Settings::SoundHolder::PlayOneShot(_startSound);
    OnGameStart.Raise();
    // Update has been adding to this during the countdown too. Starting from 0 here gives the game
    // its full time from the door's opening.
    _currentTime = 0;

    // Tested only between rounds of lights. A time-up in the middle of a phase is caught by
    // Update, which cancels this loop.
    while (_currentTime < _gameTime) {
        // With the default times a round lasts from 5 + 1 + 2 = 8 to 10 + 1 + 5 = 16 seconds:
        // green, turn and watch.
        const float greenTime = Rng().Range(_minGreenTime, _maxGreenTime);
        if (_needToShow) _dontMoveView->ShowGreen();
        OnGreenShow.Raise();
        Settings::SoundHolder::PlayOneShot(_greenLightSound);
        // No wait separates this from the green event, so nobody is shot for obeying the new
        // light.
        _isTimeToKill = false;
        co_await Delay(greenTime);

        const float redTime = Rng().Range(_minRedTime, _maxRedTime);
        if (_needToShow) _dontMoveView->ShowRed();
        OnRedShow.Raise();
        Settings::SoundHolder::PlayOneShot(_redLightSound);
        co_await Delay(_dollRotateTime);
        // The watch begins after the turn: with a turn of 1 s and a red time of 3 s, movers are
        // shot from 1 s to 4 s after the red event.
        _isTimeToKill = true;
        co_await Delay(redTime);
    }
}

void MoveSeeker::Update() {
    if (_isStarted) {
        ShowClock();
        const float deltaTime = Time().Delta();
        _currentTime += deltaTime;
        if (_isStartTime) CountDownStart(deltaTime);
        if (_currentTime >= _gameTime) {
            _gameLoop.Cancel();
            // The result has to be worked out before Stop, which clears both the shot flag and the
            // list that IsPlayerLost reads.
            OnGameEnd.Raise(IsPlayerLost());
            return Stop();
        }
    }
    if (_isTimeToKill) ShootMovers();
}

void MoveSeeker::ShowClock() {
    // Shows two clocks in turn. With the defaults, 1.5 s into the countdown leaves 3.5, and 30 s
    // after the door's opening leaves 60.
    _dontMoveView->UpdateTimer(_isStartTime ? _startDelay - _startTime : _gameTime - _currentTime);
}

void MoveSeeker::CountDownStart(float deltaTime) {
    _startTime += deltaTime;
    _startTimer->UpdateTimer(_startDelay - _startTime, true);
    if (_startTime < _startDelay) return;
    _isStartTime = false;
    // Set back so that the next countdown runs its full length.
    _startTime = 0;
    _startTimer->Disable();
}

bool MoveSeeker::IsPlayerLost() const {
    // A player who died anywhere has not come through either.
    if (_isPlayerKilled || (_playerView && _playerView->IsDead())) return true;
    // Bots left in the zone do not matter; a human on the list at the time-up has not got out.
    return std::ranges::any_of(_players, [](const Ref<Player>& character) { return character && IsHuman(*character); });
}

bool MoveSeeker::IsMoving(Player& character) {
    const Vec3 direction = character.inputs->GetMovementDirection();
    // Judged by the input and not by the distance covered, so a character pushed sideways without
    // steering counts as standing.
    if (direction.x != 0 || direction.z != 0) return true;
    const float speed = character.verticalSpeed();
    const float hold = character.CurrentStats().snapForce;
    // A grounded character may carry the hold-down speed, so a narrow band around it counts as
    // standing, as does exactly 0. With a hold of 5, speeds from -5.1 to -4.9 pass, while a jump
    // at 4 or a fall at -8 is movement.
    return speed != 0 && (speed < -SNAP_TOLERANCE - hold || speed > SNAP_TOLERANCE - hold);
}

void MoveSeeker::ShootMovers() {
    _shot.clear();
    for (const Ref<Player>& character : _players) {
        if (!character || !character->Object().IsActiveSelf() || !IsMoving(*character)) continue;
        // Once the player is down the watcher is content.
        if (_isPlayerKilled) return;
        // Set with the shot and not with the hit: the bullet needs time to fly, and a time-up
        // meanwhile must already count as a loss.
        if (IsHuman(*character)) _isPlayerKilled = true;
        _killer->Kill(character->Object());
        // Collected apart, because erasing from _players inside this loop would break the
        // iteration.
        _shot.push_back(character);
    }
    if (_shot.empty()) return;
    // One sound for the whole pass, however many were shot in it.
    Settings::SoundHolder::PlayOneShot(_shotSound);
    // Off the list, they are not shot again in the next frame. Only OnTriggerEnter puts a
    // character back.
    for (const Ref<Player>& character : _shot) std::erase(_players, character);
}

void MoveSeeker::Stop() {
    _gameLoop.Cancel();
    _isStarted = _isPlayerKilled = _isTimeToKill = false;
    // Bullets still in the air must not kill anyone after the game has ended.
    _killer->Disarm();
    _players.clear();
    _gameDoor->Close();
    HideParts();
    _startTime = 0;
    _currentTime = 0;
    // Raised last, so that listeners find IsStarted false; bots that ask for a spawn point now get
    // the lobby.
    OnGameStopped.Raise();
}

// The interface.

void MoveSeeker::HideParts() {
    _dontMoveView->Hide();
    _startTimer->Disable();
}

void MoveSeeker::HideAll() {
    HideParts();
    // The game itself goes on unseen: GameLoop still raises its events and plays its sounds, but
    // leaves the lamps alone.
    _needToShow = false;
}

void MoveSeeker::Show() {
    if (_isStartTime) {
        _startTimer->Enable();
    } else if (_isStarted) {
        _isTimeToKill ? _dontMoveView->ShowRed() : _dontMoveView->ShowGreen();
    }
    // From the next phase on GameLoop switches the lamps itself again.
    _needToShow = true;
}

}  // namespace Cragspire::Levels::DontMove
