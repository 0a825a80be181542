/*
 * Turns the remaining time into a whole number on screen, and at each lower number plays a sound
 * on request and pulses the text.
 */
#include "special_levels/common/timer.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire::Levels::DontMove {

void Timer::Describe(Fields& fields) {
    fields("_timerText", _timerText);
    fields("_maxTime", _maxTime);
    fields("_clipOnSecondsChange", _clipOnSecondsChange);
}

void Timer::Enable() {
    Object().SetActive(true);
    // The largest int makes the first number after enabling count as new.
    _lastSecond = std::numeric_limits<int>::max();
}

void Timer::UpdateTimer(float timeInSeconds, bool needToPlaySound) {
    if (!Object().IsActiveSelf() || !_timerText) return;
    if (timeInSeconds <= 0) return _timerText->SetText(timeInSeconds < 0 ? "" : "00:000");

    const int second = WholeSeconds(timeInSeconds) + 1;
    _timerText->Format("{}", second);
    // The number is stored in any case, but an equal or higher one ends here: 5 after 5 stays
    // silent, 4 after 5 ticks.
    if (std::exchange(_lastSecond, second) <= second) return;
    if (needToPlaySound) Settings::SoundHolder::PlayOneShot(_clipOnSecondsChange);
    Pulse();
}

void Timer::Pulse() {
    _pulse.Complete();
    const auto swell = [this](float progress) {
        // The scale goes from 1 to 1.5 at half time and back to 1.
        _timerText->Object().SetLocalScale(Vec3(1 + 2 * progress * (1 - progress)));
    };
    _pulse.Play(this, TweenFloat(0, 1, _maxTime, swell).With(Ease::Linear));
}

}  // namespace Cragspire::Levels::DontMove
