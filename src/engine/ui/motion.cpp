/*
 * Computes each frame's pose from the clock alone, so Animate can be const and skipped frames do
 * no harm; PopIn's start time is the one thing remembered, and Replay resets it.
 */
#include "engine/ui/motion.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Engine {

void PopIn::Describe(Fields& fields) {
    fields("delay", _delay);
    fields("duration", _duration);
    fields.Check("duration", _duration > 0, "must be positive");
    fields("fromScale", _fromScale);
    fields("fromOffset", _fromOffset);
    fields("fade", _fade);
    fields.Operation("Replay", this, &PopIn::Replay);
}

void PopIn::Replay() {
    _startedAt = Time().UnscaledNow();
}

void PopIn::Animate(UiNode& node) const {
    // During the delay this is clamped to 0, which holds the element in its starting pose.
    const float progress = Clamp01((static_cast<float>(Time().UnscaledNow() - _startedAt) - _delay) / _duration);
    if (progress == 1) return;
    constexpr float Overshoot = 1.9F;
    const float left = 1 - progress;
    // Runs from 1 to 0 but dips below on the way: halfway it is 0.25 * (1.45 - 1.9), about -0.11,
    // so a scale from 0.7 overshoots to about 1.03.
    const float away = left * left * ((Overshoot + 1) * left - Overshoot);
    node.Move(Vec2(LerpUnclamped(1.0F, _fromScale, away)), 0, _fromOffset * away);
    // Fully opaque at 0.4 of the way, before the overshoot.
    if (_fade) node.alpha *= Clamp01(progress * 2.5F);
}

void Wobble::Describe(Fields& fields) {
    fields("spin", _spin);
    fields("period", _period);
    fields.Check("period", _period > 0, "must be positive");
    fields("phase", _phase);
    fields("pulse", _pulse);
    fields("rock", _rock);
    fields("bob", _bob);
}

void Wobble::Animate(UiNode& node) const {
    const double now = Time().UnscaledNow();
    const auto swing = static_cast<float>(std::sin((now / _period + _phase) * 2 * Pi));
    // The angle is wrapped while still a double, as a float would lose precision when the clock
    // has run for long.
    node.Move(Vec2(1 + _pulse * swing), _rock * swing - static_cast<float>(std::fmod(now * _spin, 360)), _bob * swing);
}

}  // namespace Engine
