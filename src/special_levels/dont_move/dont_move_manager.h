#pragma once

#include "core/contracts/analytics_logger.h"
#include "special_levels/common/special_level_manager.h"
#include "special_levels/dont_move/dont_move_state.h"

namespace Engine {
class AudioSource;
}

namespace Cragspire::Levels::DontMove {

class InCubeRandomSpawner;

/// The manager of the red-light level. Its trigger volume is the start area: the player who walks in begins a game,
/// whose time-up is the win or the loss. It restarts the level in place, behind a fade.
class DontMoveManager final : public SpecialLevelManager {
public:
    void Describe(Fields& fields) override;
    void Construct() { _windowRequest->Init(); }
    void OnTriggerEnter(Collider& other) override;

    void Restart() override;
    /// The same fade as `Restart`, without telling anybody.
    void StayOnLevel() override { FadeToStart(); }
    /// Brings a shot player back where it fell, or one who fell off to the last firm ground, and the game goes on.
    void ActivateAdBonus() override;
    void Win(bool isReward) override;

private:
    void PlacePlayer() override;
    std::vector<std::string> WindowsToPreload() const override;
    void BeginPlay() override;

    void OnGameEnd(bool isPlayerDead);
    /// Starts a fade to the start unless one is running already, which will then have to do.
    void FadeToStart();
    void RestartAtCutPoint();
    /// Whether there is firm ground at `floor`, give or take a step.
    static bool HasFloorUnder(Vec3 floor);

    Ref<InCubeRandomSpawner> _coinsSpawner;
    Ref<AudioSource> _musicSource;
    Ref<SceneObject> _stableGamePosition;  ///< On the floor of the field: a continue puts the player at its height.
    std::string _endTimeWindow;
    Ref<IDontMoveState> _moveSeeker;
    Analytics::IAnalyticsLogger* _analyticsLogger = nullptr;

    Vec3 _playerStartPos{0};  ///< On the floor.
    float _stableHeight = 0;
    Quat _startRotation;
    Lifetime _cutPoint;  ///< The one subscription to the running fade.
};

}  // namespace Cragspire::Levels::DontMove
