/*
 * Grows two bars from nothing to the height that the upper one had at creation, or shrinks them
 * back, a step each frame. OnCreate has to measure that height first, since both directions scale
 * it. Enabling plays the opening unless `_useMethodCall` is set.
 */
#include "levels/intro/lines_animation.h"

#include "engine/content/fields.h"
#include "engine/ui/rect.h"

namespace Cragspire::UI::Levels {

void LinesAnimation::Describe(Fields& fields) {
    fields.Required("_lineUp", _lineUp);
    fields.Required("_lineDown", _lineDown);
    fields("_animateSpeed", _animateSpeed);
    fields.Check("_animateSpeed", _animateSpeed > 0, "must be positive");
    fields("_useMethodCall", _useMethodCall);
    fields.Operation("Hide", this, &LinesAnimation::Hide);
}

void LinesAnimation::OnCreate() {
    _startSize = _lineUp->SizeDelta().y;
}

void LinesAnimation::OnEnable() {
    if (!_useMethodCall) Play(false);
}

TaskHandle LinesAnimation::Play(bool reverse) {
    // Two runs at once would set the height by turns. While disabled, nothing starts and the
    // cancelled handle is returned.
    _animation.Cancel();
    if (IsActiveAndEnabled()) _animation = Start(Animation(reverse), WhileEnabled());
    return _animation;
}

Task<> LinesAnimation::Animation(bool reverse) {
    for (float t = 0; t < 1 && _lineUp && _lineDown; t += Time().Delta() * _animateSpeed) {
        SetHeight(_startSize * (reverse ? 1 - t : t));
        co_await NextFrame();
    }
    // A step seldom lands on the end, and a long frame can stop a fifth short of it: a sliver would stay.
    if (_lineUp && _lineDown) SetHeight(reverse ? 0 : _startSize);
}

void LinesAnimation::SetHeight(float height) const {
    for (const auto& [bar, inward] : {std::pair(_lineUp.Get(), -1.0F), std::pair(_lineDown.Get(), 1.0F)}) {
        bar->SetSizeDelta({bar->SizeDelta().x, height});
        // Half the height keeps the outer edge in place: at 100 the offsets are -50 and 50.
        bar->SetOffset({bar->Offset().x, inward * height / 2});
    }
}

}  // namespace Cragspire::UI::Levels
