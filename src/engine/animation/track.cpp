#include "engine/animation/track.h"

#include "engine/animation/cubic.h"

namespace Engine {
namespace {

float SlopeBetween(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean is level at a peak or a hold, and never steep enough to overshoot.
float JoinSlopes(float in, float out) {
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

Track::Track(std::vector<Vec2> keys, bool loops) : _keys(std::move(keys)) {
    if (loops && !_keys.empty() && _keys.back().x < 1) _keys.emplace_back(1, _keys.front().y);
    if (_keys.size() < 2) return;
    const size_t last = _keys.size() - 1;
    const auto stretch = [this](size_t index) { return SlopeBetween(_keys[index], _keys[index + 1]); };
    const float seam = JoinSlopes(stretch(last - 1), stretch(0));
    _slopes.push_back(loops ? seam : stretch(0));
    for (size_t index = 1; index < last; ++index) _slopes.push_back(JoinSlopes(stretch(index - 1), stretch(index)));
    _slopes.push_back(loops ? seam : stretch(last - 1));
}

float Track::Sample(float phase) const {
    if (_keys.size() < 2) return _keys.empty() ? 0 : _keys.front().y;
    size_t next = 1;
    while (next + 1 < _keys.size() && _keys[next].x < phase) ++next;
    const Vec2 from = _keys[next - 1];
    const Vec2 to = _keys[next];
    const float span = to.x - from.x;
    return Hermite(from.y, _slopes[next - 1] * span, to.y, _slopes[next] * span, InverseLerp(from.x, to.x, phase));
}

float Track::Farthest() const {
    float farthest = 0;
    for (const Vec2 key : _keys) farthest = std::max(farthest, std::abs(key.y));
    return farthest;
}

}  // namespace Engine
