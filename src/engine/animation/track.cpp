/*
 * Interpolates one value through keys with a cubic between each pair. The constructor fixes a
 * slope at every key, so sampling only finds the surrounding pair and blends. Slopes are in value
 * per whole clip, as key times are shares of its length.
 */
#include "engine/animation/track.h"

#include "engine/animation/cubic.h"

namespace Engine {
namespace {

float SlopeBetween(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean is level at a peak or a hold, and never steep enough to overshoot.
float JoinSlopes(float in, float out) {
    // Slopes of 1 and 3 join to 1.5. Opposite signs or a zero give 0, which also avoids dividing
    // by zero.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

Track::Track(std::vector<Vec2> keys, bool loops) {
    // Closes the loop by repeating the first value at 1, unless a key is already there.
    if (loops && !keys.empty() && keys.back().x < 1) keys.emplace_back(1, keys.front().y);
    _keys.reserve(keys.size());
    for (const Vec2 key : keys) _keys.push_back({key});
    if (keys.size() < 2) return;
    const size_t last = keys.size() - 1;
    const auto stretch = [&](size_t index) { return SlopeBetween(keys[index], keys[index + 1]); };
    // Shared by the first and last key, so that the motion does not jerk where it wraps.
    const float seam = JoinSlopes(stretch(last - 1), stretch(0));
    _keys.front().slope = loops ? seam : stretch(0);
    for (size_t index = 1; index < last; ++index) _keys[index].slope = JoinSlopes(stretch(index - 1), stretch(index));
    _keys.back().slope = loops ? seam : stretch(last - 1);
}

float Track::Sample(float phase) const {
    if (_keys.size() < 2) return _keys.empty() ? 0 : _keys.front().point.y;
    size_t next = 1;
    while (next + 1 < _keys.size() && _keys[next].point.x < phase) ++next;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.point.x - from.point.x;
    // The cubic wants slopes per stretch, not per clip: a slope of 4 over a span of 0.25 becomes
    // 1.
    return Hermite(from.point.y, from.slope * span, to.point.y, to.slope * span,
                   InverseLerp(from.point.x, to.point.x, phase));
}

float Track::Farthest() const {
    float farthest = 0;
    for (const Key& key : _keys) farthest = std::max(farthest, std::abs(key.point.y));
    return farthest;
}

}  // namespace Engine
