#pragma once

#include "levels/package/required_singleton.h"

namespace MOSSGATE::StrideKit {

class PlayerCamera;

/// Brings a dead player back at its respawn pose while retries last, and after that reloads the level.
class LevelRespawner final : public LevelSingleton<LevelRespawner> {
public:
    Event<> OnRespawn;
    Event<> OnGameOver;
    // Seconds.
    float respawnFadeOutDelay = 1;
    float respawnFadeInDelay = 0.5F;
    float gameOverFadeOutDelay = 5;
    float restartFadeOutDelay = 0.5F;
    bool resetCoins = true;

    void Describe(Fields& fields) override;
    void OnStart() override;

    /// Each takes the place of the one that is under way.
    void Respawn(bool consumeRetries) { Begin(RespawnRoutine(consumeRetries)); }
    void Restart() { Begin(RestartRoutine()); }

private:
    void Begin(Task<> routine);
    Task<> RespawnRoutine(bool consumeRetries);
    Task<> GameOverRoutine();
    Task<> RestartRoutine();
    void PutPlayerBack();
    void FreezeCameras(bool freeze) const;

    std::vector<Ref<PlayerCamera>> m_cameras;
    TaskHandle m_routine;
};

/// Leaves the level: with the score saved, or without.
class LevelFinisher final : public LevelSingleton<LevelFinisher> {
public:
    Event<> OnFinish;
    Event<> OnExit;
    bool unlockNextLevel = false;
    SceneRef nextScene;
    SceneRef exitScene;
    float loadingDelay = 1;  ///< Seconds.

    void Describe(Fields& fields) override;

    /// Each takes the place of the one that is under way.
    void Finish() { Begin(FinishRoutine()); }
    void Exit() { Begin(ExitRoutine()); }

private:
    void Begin(Task<> routine);
    Task<> FinishRoutine();
    Task<> ExitRoutine();

    TaskHandle m_routine;
};

}  // namespace MOSSGATE::StrideKit
