#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Cragspire::Levels::Level_12::Bonus {

/// The level's timed reward bonus: while it runs the height reward counts double and a countdown shows.
class BonusTimer final : public Component {
public:
    Event<> BonusPlayed;
    Event<> BonusStoped;

    /// Starts or restarts the bonus on the active timer.
    static void Play();
    static void Stop();
    /// A countdown runs. Cleared whenever the countdown ends, however it ends.
    static bool IsActive();

    int BonusMultiplier() const { return _bonusMultiplierNow; }
    /// Seconds left.
    float Value() const { return _value; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    static BonusTimer* Active();
    Task<> Countdown();
    void Cancel();

    int _bonusTimeInSeconds = 0;
    int _defaultMultiplier = 1;
    int _bonusMultiplier = 2;
    Ref<SceneObject> _timerObjUI;
    Ref<Text> _timerOut;

    TaskHandle _source;
    int _bonusMultiplierNow = 1;
    float _value = 0;
};

/// Shows the seconds left of a timer.
class BonusTimerView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    Ref<Text> _text;
    Ref<BonusTimer> _timer;
    int _shown = -1;
};

}  // namespace Cragspire::Levels::Level_12::Bonus
