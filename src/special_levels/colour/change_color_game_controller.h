#pragma once

#include "special_levels/colour/change_color_map_controller.h"

namespace Cragspire::Levels::DontMove {
class Timer;
}
namespace Cragspire::UI::Levels::ChangeColor {
class CurrentColorView;
}

namespace Cragspire::Levels::ChangeColor {

/// Times the rounds of the colour floor. After a start countdown the barrier opens; then, over and over, a colour is
/// called, the tiles of every other colour vanish, and all come back with the next call.
class ChangeColorGameController final : public Component {
public:
    /// The rounds have begun and the first colour is called.
    Event<> GameStarted;
    /// `_prepareTime` before the tiles vanish.
    Event<> PrepareColorChanging;
    /// Every tile is back.
    Event<> AllBlocksEnabled;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

    /// Closes the barrier and counts down to the first round.
    void StartGame();
    /// Brings every tile back and calls the current colour with a full countdown. False before the rounds began.
    bool ResetPlayer();
    /// Ends the countdowns and closes the barrier. The tiles and the called colour stay as they are.
    void Stop();

    const FieldSetting& CurrentFieldSetting() const { return _fieldSetting; }
    bool IsAllBlocksEnabled() const { return _isAllBlocksEnabled; }
    /// Both false before the rounds begin.
    bool IsGameStart() const { return _isGameStart; }
    bool IsTimeToColorRemove() const { return _isTimeToColorRemove; }
    /// Of the phase that runs.
    float TimeLeft() const;

private:
    enum class Step { None, Countdown, Round };

    void CountDown();
    void PlayRound();
    void RemoveColors();
    void BringBack();

    int _startGameDelay = 15;    ///< Seconds before the barrier opens.
    float _changeColorTime = 5;  ///< Seconds for which a colour is called before the others vanish.
    float _prepareTime = 2;      ///< Seconds before they vanish that the bots hear of it.
    int _chosenColorTime = 5;    ///< Seconds for which only the called colour is there.
    Ref<UI::Levels::ChangeColor::CurrentColorView> _colorView;
    Ref<DontMove::Timer> _startGameTimer;
    Ref<DontMove::Timer> _changeColorTimer;
    Ref<ChangeColorMapController> _colorMapController;
    Ref<SceneObject> _roadBlockTransform;  ///< Active while closed.
    SoundClip _gameStartSound;
    SoundClip _blocksDisabled;

    float _timerIterator = 0;
    Step _currentAction = Step::None;
    bool _isTimeToColorRemove = false;
    bool _isGameStart = false;
    bool _isPrepareInvoked = false;
    bool _isAllBlocksEnabled = true;
    FieldSetting _fieldSetting;
};

}  // namespace Cragspire::Levels::ChangeColor
