/*
 * Cycles a scroll hint between showing and resting until a scroll or a disable dismisses it for
 * good. Each change of phase goes through Enter, which keeps the timer and the animator in step
 * with it.
 */
#include "core/widgets/scroll_hint.h"

#include "engine/content/fields.h"

namespace Cragspire::UI::Scroll {

void ScrollTutotial::Describe(Fields& fields) {
    fields.Required("_tutorAnimator", _tutorAnimator);
    fields.Required("_scrollRect", _scrollRect);
    fields("_showPause", _showPause);
    fields.Operation("EndAnimation", this, &ScrollTutotial::EndAnimation);
}

void ScrollTutotial::OnCreate() {
    // The first scroll event only clears `_needToSkip`. Subscribing before ScrollToStart lets an
    // event raised by that call be the one skipped, so it does not count as the player's.
    _scrollRect->OnScrolled.Subscribe(this, &ScrollTutotial::OnScrollDragged);
    _scrollRect->ScrollToStart();
    Enter(Phase::Showing);
}

void ScrollTutotial::Update() {
    if (_phase == Phase::Showing && _tutorAnimator->Phase() >= 1) return EndAnimation();
    if (_phase != Phase::Resting) return;
    _timer += Time().Delta();
    if (_timer >= _showPause) Enter(Phase::Showing);
}

void ScrollTutotial::EndAnimation() {
    // Without this check, a late scene event would bring a dismissed hint back. During a rest, the
    // call starts the pause again.
    if (_phase != Phase::Dismissed) Enter(Phase::Resting);
}

void ScrollTutotial::OnScrollDragged(float) {
    if (!std::exchange(_needToSkip, false)) Dismiss();
}

void ScrollTutotial::Enter(Phase phase) {
    _phase = phase;
    _timer = 0;
    _tutorAnimator->SetEnabled(phase == Phase::Showing);
    _tutorAnimator->Object().SetActive(phase == Phase::Showing);
    // Rewinds a clip that has already run; left at its end, it would make the next Update hide the
    // hint at once.
    if (phase == Phase::Showing && _tutorAnimator->Phase() > 0) _tutorAnimator->Play(_tutorAnimator->StateName());
}

void ScrollView::Describe(Fields& fields) {
    fields.Required("_scrollTutotial", _scrollTutotial);
    fields.Operation("ResetTutorial", this, &ScrollView::ResetTutorial);
}

}  // namespace Cragspire::UI::Scroll
