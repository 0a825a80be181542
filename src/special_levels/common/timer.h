#pragma once

#include "core/game.h"
#include "engine/animation/tween.h"

namespace Engine {
class Text;
}

namespace Cragspire::Levels::DontMove {

/// The number of a countdown, which ticks and pulses at every new second.
class Timer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { _pulse.Kill(); }

    void Enable();
    void Disable() { Object().SetActive(false); }
    /// Shows the second that is running: 5 for 4.2, and 6 for 5.
    void UpdateTimer(float timeInSeconds, bool needToPlaySound);

private:
    void Pulse();

    Ref<Text> _timerText;
    float _maxTime = 0.6F;  ///< Seconds that a pulse lasts.
    SoundClip _clipOnSecondsChange;
    int _lastSecond = std::numeric_limits<int>::max();
    TweenSlot _pulse;
};

/// Rounded to the millisecond, then truncated.
inline int WholeSeconds(float seconds) {
    return static_cast<int>(std::llround(static_cast<double>(seconds) * 1000) / 1000);
}

}  // namespace Cragspire::Levels::DontMove
