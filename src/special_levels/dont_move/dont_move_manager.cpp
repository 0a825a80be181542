/*
 * Carries the level from the player's entry to the next try. Walking into the trigger starts the
 * game and scatters the coins, and the game's end event leads to a game-over window or a prize. A
 * restart puts player, music, game and coins back at the cut point of a fade, using the start pose
 * saved by PlacePlayer. A continue leaves the game running and moves just the player, at the
 * height saved when the game began.
 */
#include "special_levels/dont_move/dont_move_manager.h"

#include "core/transitions/transition_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "special_levels/dont_move/in_cube_random_spawner.h"

namespace Cragspire::Levels::DontMove {

using SceneLoader::TransitionManager;

void DontMoveManager::Describe(Fields& fields) {
    SpecialLevelManager::Describe(fields);
    fields.Required("_coinsSpawner", _coinsSpawner);
    fields("_musicSource", _musicSource);
    fields.Required("_stableGamePosition", _stableGamePosition);
    fields.Required("_endTimeWindow", _endTimeWindow);
    fields.Inject(_moveSeeker);
    fields.Inject(_analyticsLogger);
}

// The start.

void DontMoveManager::PlacePlayer() {
    // The player starts where the scene put it.
    _playerStartPos = _playerView->PlayerStartPos();
    _startRotation = _playerView->Object().Rotation();
    _playerView->Init(false, _playerStartPos, _startRotation, true);
}

std::vector<std::string> DontMoveManager::WindowsToPreload() const {
    std::vector<std::string> windows = SpecialLevelManager::WindowsToPreload();
    windows.push_back(_endTimeWindow);
    return windows;
}

void DontMoveManager::BeginPlay() {
    SpecialLevelManager::BeginPlay();
    _moveSeeker->OnGameEnd.Subscribe(this, &DontMoveManager::OnGameEnd);
}

void DontMoveManager::OnTriggerEnter(Collider& other) {
    // Bots do not start a game, and walking in again during one does not start a second loop.
    if (_moveSeeker->IsStarted() || !other.Object().IsOnLayer("Player")) return;
    _stableHeight = _stableGamePosition->Position().y;
    if (_musicSource) _musicSource->Stop();
    _moveSeeker->Begin();
    _coinsSpawner->SpawnObjects();
}

// The end of a game.

void DontMoveManager::OnGameEnd(bool isPlayerDead) {
    // MoveSeeker raises this before its own Stop, so IsStarted is still true here.
    if (isPlayerDead) return GameOver(_endTimeWindow);
    using Analytics::Networks;
    _analyticsLogger->Log("get_prize", Networks::All);
    _analyticsLogger->Log("get_prize_" + World::Current().SceneName(), Networks::All);
    OfferPrize();
}

void DontMoveManager::Win(bool isReward) {
    if (!isReward) OnAdRequest.Raise({});
    SpecialLevelManager::Win(isReward);
}

// Back to the start, and on after a shot.

void DontMoveManager::Restart() {
    // With a transition manager the two events below go out before the level is reset at the cut
    // point; without one the reset has already happened.
    FadeToStart();
    OnRestarted.Raise();
    OnAdRequest.Raise({});
}

void DontMoveManager::FadeToStart() {
    const Ref<TransitionManager> transitions = TransitionManager::Instance();
    if (!transitions) return RestartAtCutPoint();  // Nothing to hide it behind.
    if (transitions->IsBusy()) return;
    _cutPoint.Reset();
    // Subscribed before the transition starts, so that its cut point cannot be missed.
    transitions->onCutPoint.Subscribe(_cutPoint, [this] { RestartAtCutPoint(); });
    transitions->Transition(0);
}

void DontMoveManager::RestartAtCutPoint() {
    // Ends the subscription, or the cut of a later, unrelated transition would restart the level
    // too.
    _cutPoint.Reset();
    ResumePlay();
    _playerView->Respawn(_playerStartPos, _startRotation, true);
    if (_musicSource) _musicSource->Play();
    // This ends a game that is still running. After a time-up MoveSeeker has already stopped
    // itself, and OnGameStopped is raised once more.
    _moveSeeker->Stop();
    _coinsSpawner->ClearObjects();
}

void DontMoveManager::ActivateAdBonus() {
    const Vec3 fell = _playerView->Object().Position();
    // Only the height is replaced: a player shot at (4, 0.7, 20) on a field at height 0 gets up at
    // (4, 0, 20).
    const Vec3 inPlace{fell.x, _stableHeight, fell.z};
    // A shot player gets up where it was hit. One who ran off the island would only fall again from there.
    if (HasFloorUnder(inPlace))
        _playerView->Respawn(inPlace);
    else
        _playerView->ForceStableRespawn();
    ResumePlay();
    // Until the shot is forgotten the watcher fires at nobody, and the time-up would count as a
    // loss.
    _moveSeeker->ResetPlayer();
    OnRestarted.Raise();
}

bool DontMoveManager::HasFloorUnder(Vec3 floor) {
    constexpr float Reach = 1.5F;  ///< Metres above and below the field's height.
    const QueryFilter ground{.layers = LayerMask::Of({"Default"})};
    // The ray starts above the floor and runs twice the reach: for a floor at height 10 it goes
    // from 11.5 down to 8.5.
    return Shared<Physics>().Raycast(floor + Axis::Up * Reach, Axis::Down, 2 * Reach, ground).has_value();
}

}  // namespace Cragspire::Levels::DontMove
