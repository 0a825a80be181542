/*
 * Runs a timed bonus through shared state that holds the registered timer and the running flag.
 * Play cancels an earlier countdown, sets the bonus multiplier and starts Countdown, which
 * advances once a frame until the time is out, then puts the default multiplier back and raises
 * BonusStoped. A cancelled countdown does not reach that tail, so Cancel clears the flag itself.
 */
#include "level12/bonus/bonus_timer.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire::Levels::Level_12::Bonus {
namespace {

struct State {
    Ref<BonusTimer> instance;
    bool isActive = false;
};

}  // namespace

BonusTimer* BonusTimer::Active() {
    return Shared<State>().instance.Get();
}

bool BonusTimer::IsActive() {
    return Shared<State>().isActive;
}

void BonusTimer::Play() {
    BonusTimer* timer = Active();
    if (!timer) return;
    Stop();
    timer->_bonusMultiplierNow = timer->_bonusMultiplier;
    timer->_source = timer->Start(timer->Countdown());
}

void BonusTimer::Stop() {
    if (BonusTimer* timer = Active()) timer->Cancel();
}

void BonusTimer::Cancel() {
    _source.Cancel();
    // Left set, the flag would hide the bonus offer for the rest of the run.
    Shared<State>().isActive = false;
}

void BonusTimer::Describe(Fields& fields) {
    fields.Required("_bonusTimeInSeconds", _bonusTimeInSeconds);
    fields("_defaultMultiplier", _defaultMultiplier);
    fields("_bonusMultiplier", _bonusMultiplier);
    fields.Required("_timerObjUI", _timerObjUI);
    fields.Required("_timerOut", _timerOut);
}

void BonusTimer::OnCreate() {
    auto& state = Shared<State>();
    // The first timer keeps the role; a later one leaves here without touching the shared flag or
    // its own display.
    if (state.instance) return;
    state.instance = *this;
    state.isActive = false;
    _bonusMultiplierNow = _defaultMultiplier;
    _timerObjUI->SetActive(false);
}

void BonusTimer::OnDestroy() {
    auto& state = Shared<State>();
    // A timer that was not the registered one must not clear the state of the one that is.
    if (state.instance.Get() != this) return;
    state.instance = nullptr;
    state.isActive = false;
}

Task<> BonusTimer::Countdown() {
    Shared<State>().isActive = true;
    _timerObjUI->SetActive(true);
    BonusPlayed.Raise();
    float elapsed = 0;
    int shown = -1;
    while (elapsed <= static_cast<float>(_bonusTimeInSeconds)) {
        _value = static_cast<float>(_bonusTimeInSeconds) - elapsed;
        // The cast drops the fraction, so 9.98 seconds left shows 9. The text is written only when
        // the whole second changes, and the -1 start forces the first write.
        if (const int seconds = static_cast<int>(_value); seconds != shown)
            _timerOut->SetText(std::to_string(shown = seconds));
        elapsed += Time().Delta();
        co_await NextFrame();
    }
    _bonusMultiplierNow = _defaultMultiplier;
    Shared<State>().isActive = false;
    // Checked again because the display may have been destroyed during the frames waited.
    if (_timerObjUI) _timerObjUI->SetActive(false);
    BonusStoped.Raise();
}

void BonusTimerView::Describe(Fields& fields) {
    fields.Required("_text", _text);
    fields.Required("_timer", _timer);
}

void BonusTimerView::Update() {
    const int seconds = static_cast<int>(_timer->Value());
    if (seconds == _shown) return;  // A steady frame writes no text.
    _shown = seconds;
    _text->SetText(std::to_string(seconds));
}

}  // namespace Cragspire::Levels::Level_12::Bonus
