#include "engine/maths/curve.h"

#include "engine/maths/vector.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return Clamp01(time);
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == _keys.end()) return from.value;

    // A cubic Hermite segment, written as the chord plus how far each end's slope bends away from it.
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float bendOut = from.slope ? *from.slope * span - rise : 0;
    const float bendIn = next->slope ? *next->slope * span - rise : 0;
    const float t = (time - from.time) / span;
    return from.value + rise * t + t * (1 - t) * (bendOut * (1 - t) - bendIn * t);
}

}  // namespace Engine
