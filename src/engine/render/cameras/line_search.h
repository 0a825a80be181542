#pragma once

#include <algorithm>
#include <optional>

namespace Engine {

/// Metres between the places that a search along a line tests before it halves. A gap in the scenery shorter than this
/// along the line may be passed over, which leaves the lens nearer the pivot, where it is less squeezed anyway.
constexpr float LineSearchStep = 0.5F;

/// The one search along a line for where something begins or ends. From `start`, where `isBlocked` gives
/// `startsBlocked`, it steps towards `end` until the answer changes, then halves the last step, so that the result
/// does not move in jumps as the line sweeps past an edge. It returns the last clear place before the change, or
/// nothing when the answer does not change up to `end`.
template <class IsBlocked>
std::optional<float> SearchLine(float start, float end, bool startsBlocked, IsBlocked&& isBlocked) {
    constexpr int Halvings = 5;
    const float step = end >= start ? LineSearchStep : -LineSearchStep;
    float before = start;
    while (before != end) {
        const float at = step > 0 ? std::min(before + step, end) : std::max(before + step, end);
        if (isBlocked(at) != startsBlocked) {
            float clear = startsBlocked ? at : before;
            float blocked = startsBlocked ? before : at;
            for (int i = 0; i < Halvings; ++i) {
                const float middle = (clear + blocked) / 2;
                (isBlocked(middle) ? blocked : clear) = middle;
            }
            return clear;
        }
        before = at;
    }
    return std::nullopt;
}

}  // namespace Engine
