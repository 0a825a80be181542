/*
 * Advances the clocks by one frame in BeginFrame; NextFixedStep then uses up the scaled time in
 * fixed steps, carrying the remainder over.
 */
#include "engine/base/clock.h"

#include <algorithm>

namespace Engine {

void Clock::BeginFrame(float seconds) {
    ++_frame;
    _real += seconds;
    _unscaledDelta = std::clamp(seconds, 0.0F, MaxDelta);
    _unscaledNow += _unscaledDelta;
    _delta = _unscaledDelta * _scale;
    _now += _delta;
    _unsteppedTime += _delta;
}

bool Clock::NextFixedStep() {
    _inFixedStep = _unsteppedTime >= FixedStep;
    if (_inFixedStep) _unsteppedTime -= FixedStep;
    return _inFixedStep;
}

}  // namespace Engine
