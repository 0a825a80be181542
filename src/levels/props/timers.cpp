/*
 * Resets the time scale, then runs a countdown as a routine that ends in an event.
 */
#include "levels/props/timers.h"

namespace Cragspire::Props {

void Delay::Describe(Fields& fields) {
    fields("_delay", _delay);
    fields("_reachedEnd", _reachedEnd);
    fields.Operation("_Delete", this, &Delay::_Delete);
}

void Delay::OnStart() {
    Time().SetScale(1);
    StartRoutine(CountDown());
}

Task<> Delay::CountDown() {
    // A delay of 2.1 waits 3 seconds; zero or less raises the event without waiting.
    if (_delay > 0) co_await Engine::Delay(std::ceil(_delay));
    _reachedEnd.Raise();
}

}  // namespace Cragspire::Props
