#pragma once

#include "core/contracts/interface_controller.h"
#include "special_levels/common/timer.h"
#include "special_levels/dont_move/dont_move_state.h"

namespace MOSSGATE::StrideKit {
class Player;
}

namespace Cragspire::UI::Levels::DontMove {
class DontMoveView;
}

namespace Cragspire::Levels {
class PlayerView;
}

namespace Cragspire::Levels::DontMove {

class DoorView;
class Killer;

/// The red-light game. Its trigger volume is the play zone, pen included: whoever is inside and moves while the
/// watcher looks is shot, and the player wins only by being out of it, alive and unshot, when the time is up.
class MoveSeeker final : public Component, public IDontMoveState, public IInterfaceController {
public:
    /// Metres a second of vertical speed around the hold-down speed that count as standing.
    static constexpr float SNAP_TOLERANCE = 0.1F;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsStarted() const override { return _isStarted; }
    float AnimationTime() const override { return _dollRotateTime; }
    void Begin() override;
    void Stop() override;
    void ResetPlayer() override { _isPlayerKilled = false; }

    void HideAll() override;
    void Show() override;

    /// Whether a character in the zone would be shot now, were the watcher looking.
    static bool IsMoving(MOSSGATE::StrideKit::Player& character);
    bool IsWatching() const { return _isTimeToKill; }
    /// Seconds of the game left, while it runs.
    float TimeLeft() const { return _gameTime - _currentTime; }

private:
    Task<> GameLoop();
    void ShowClock();
    void CountDownStart(float deltaTime);
    bool IsPlayerLost() const;
    void ShootMovers();
    void HideParts();

    Ref<UI::Levels::DontMove::DontMoveView> _dontMoveView;
    Ref<Timer> _startTimer;
    Ref<DoorView> _gameDoor;
    Ref<Killer> _killer;
    float _startDelay = 5;      ///< Seconds of countdown before the door opens.
    float _minRedTime = 2;      ///< Seconds of the watch, after the turn.
    float _minGreenTime = 5;    ///< Seconds.
    float _maxRedTime = 5;      ///< Seconds.
    float _maxGreenTime = 10;   ///< Seconds.
    float _gameTime = 90;       ///< Seconds from the door's opening to the time-up.
    float _dollRotateTime = 1;  ///< Seconds of turning, during which nobody is shot.
    SoundClip _startSound;
    SoundClip _redLightSound;
    SoundClip _greenLightSound;
    SoundClip _shotSound;
    Ref<PlayerView> _playerView;

    bool _isStarted = false;
    bool _isTimeToKill = false;
    float _currentTime = 0;
    bool _isStartTime = false;
    bool _needToShow = true;  ///< False while the player has hidden the interface.
    float _startTime = 0;
    TaskHandle _gameLoop;
    bool _isPlayerKilled = false;
    std::vector<Ref<MOSSGATE::StrideKit::Player>> _players;  ///< In the zone, in the order in which they came.
    std::vector<Ref<MOSSGATE::StrideKit::Player>> _shot;     ///< Of one pass; kept to spare the allocations.
};

}  // namespace Cragspire::Levels::DontMove
