/*
 * Runs the ways out of play as timed routines: respawn, game over, restart, finish and exit. Each
 * class keeps one routine handle, and its Begin cancels the old routine, suspends play and starts
 * the new one. A player's death enters through Respawn with retries consumed. Only a respawn gives
 * controls and pausing back; the others end in loading a scene.
 */
#include "levels/package/flow/level_endings.h"

#include "character/cameras/player_camera.h"
#include "core/scene_loaders/package_scene_loader.h"
#include "levels/hud/screen_effects.h"
#include "levels/package/flow/level.h"
#include "levels/package/flow/level_score.h"
#include "levels/package/game/package_game.h"

namespace MOSSGATE::StrideKit {
namespace {

/// Without a fader it ends at once.
Task<> FadeScreen(bool toBlack) {
    Fader* fader = Fader::instance();
    if (!fader) co_return;
    // The fader may outlive this task.
    const auto isDone = std::make_shared<bool>(false);
    const auto finish = [isDone] { *isDone = true; };
    toBlack ? fader->FadeOut(finish) : fader->FadeIn(finish);
    // Capturing by reference works here, since `isDone` stays in this coroutine's frame for as
    // long as it waits.
    co_await WaitUntil([&] { return *isDone; });
}

void ReloadScene() {
    if (!SceneLoader::instance()) throw std::runtime_error("the scene needs a StrideKit.SceneLoader");
    SceneLoader::instance()->Reload();
}

}  // namespace

void LevelRespawner::Describe(Fields& fields) {
    fields("OnRespawn", OnRespawn);
    fields("OnGameOver", OnGameOver);
    fields("respawnFadeOutDelay", respawnFadeOutDelay);
    fields("respawnFadeInDelay", respawnFadeInDelay);
    fields("gameOverFadeOutDelay", gameOverFadeOutDelay);
    fields("restartFadeOutDelay", restartFadeOutDelay);
    fields("resetCoins", resetCoins);
}

void LevelRespawner::OnStart() {
    for (PlayerCamera* camera : World::Current().FindAll<PlayerCamera>()) m_cameras.emplace_back(camera);
    Level::Required().player().playerEvents.OnDie.Subscribe(this, [this] { Respawn(true); });
}

void LevelRespawner::Begin(Task<> routine) {
    // Cancelled before the new one starts, so that two routines of this class never run together.
    // A respawn replaced before its screen is black has spent no retry.
    m_routine.Cancel();
    SuspendPlay();
    m_routine = StartRoutine(std::move(routine));
}

Task<> LevelRespawner::RespawnRoutine(bool consumeRetries) {
    FreezeCameras(true);
    // One retry left still brings the player back and leaves 0; the next death is the game over.
    // Without `consumeRetries` the count is neither tested nor lowered.
    if (consumeRetries && Game::Required().retries() <= 0) {
        co_await GameOverRoutine();
        co_return;
    }
    co_await Delay(respawnFadeOutDelay);
    co_await FadeScreen(true);
    if (consumeRetries) GameController::AddRetries(-1);
    // With a fader the screen is black by now, which hides the jump of player and cameras.
    PutPlayerBack();
    co_await Delay(respawnFadeInDelay);
    co_await FadeScreen(false);
    // Undoes SuspendPlay, and only after the fade in, so the player cannot act or pause before the
    // level is visible again.
    LevelPauser::Required().canPause = true;
    Level::Required().player().inputs->SetEnabled(true);
    FreezeCameras(false);
}

void LevelRespawner::PutPlayerBack() {
    Player& player = Level::Required().player();
    player.Respawn(player.RespawnPose().position, player.RespawnPose().rotation);
    if (resetCoins) LevelScore::Required().SetCoins(0);
    for (const Ref<PlayerCamera>& camera : m_cameras) {
        // Reset after the player has moved, so that anything a camera reads of it is the new
        // place.
        if (camera) camera->Reset();
    }
    OnRespawn.Raise();
}

Task<> LevelRespawner::GameOverRoutine() {
    LevelScore::Required().stopTime = true;
    co_await Delay(gameOverFadeOutDelay);
    // It throws when there is no scene loader, and then OnGameOver is not raised.
    ReloadScene();
    OnGameOver.Raise();
}

Task<> LevelRespawner::RestartRoutine() {
    co_await Delay(restartFadeOutDelay);
    ReloadScene();
}

void LevelRespawner::FreezeCameras(bool freeze) const {
    for (const Ref<PlayerCamera>& camera : m_cameras) {
        if (camera) camera->freeze = freeze;
    }
}

void LevelFinisher::Describe(Fields& fields) {
    fields("OnFinish", OnFinish);
    fields("OnExit", OnExit);
    fields("unlockNextLevel", unlockNextLevel);
    fields.Required("nextScene", nextScene);
    fields.Required("exitScene", exitScene);
    fields("loadingDelay", loadingDelay);
}

void LevelFinisher::Begin(Task<> routine) {
    m_routine.Cancel();
    SuspendPlay();
    m_routine = StartRoutine(std::move(routine));
}

Task<> LevelFinisher::FinishRoutine() {
    // Stopped before the delay, which would otherwise count towards the time being saved.
    LevelScore::Required().stopTime = true;
    co_await Delay(loadingDelay);
    // Unlocked first, so that it is in place when Consolidate asks for a save. Both come before
    // the load, as the score belongs to this scene.
    if (unlockNextLevel) Game::Required().UnlockNextLevel();
    LevelScore::Required().Consolidate();
    GameController::LoadScene(nextScene.Id());
    OnFinish.Raise();
}

Task<> LevelFinisher::ExitRoutine() {
    // Nothing is consolidated on this way out, so the record keeps its earlier time, coins and
    // stars.
    co_await Delay(loadingDelay);
    GameController::LoadScene(exitScene.Id());
    OnExit.Raise();
}

}  // namespace MOSSGATE::StrideKit
