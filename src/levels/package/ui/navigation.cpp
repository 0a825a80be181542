/*
 * Helps menus that are used without a pointer: one component restores a lost selection each frame,
 * the other moves a scroll view to a chosen child when content calls Scroll.
 */
#include "levels/package/ui/navigation.h"

#include "engine/content/fields.h"
#include "engine/ui/control.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace MOSSGATE::StrideKit {

void UIFocusKeeper::Update() {
    auto& ui = Shared<UiSystem>();
    if (ui.Selected()) {
        m_lastSelected = ui.Selected();
    } else if (m_lastSelected && m_lastSelected->IsActiveInHierarchy()) {
        // A hidden or disabled control is not selected, but it stays remembered and gets the
        // selection back once it is usable, if nothing else was selected meanwhile.
        const auto* control = m_lastSelected->Find<Control>();
        if (control && control->IsInteractable()) ui.Select(m_lastSelected.Get());
    }
}

void UIHorizontalAutoScroll::Describe(Fields& fields) {
    fields("scrollDuration", scrollDuration);
    fields.Operation("Scroll", this, &UIHorizontalAutoScroll::Scroll);
}

void UIHorizontalAutoScroll::Scroll() {
    const Ref<ScrollView> view = Object().Get<ScrollView>();
    const float lastChild = static_cast<float>(view->GetContent().Object().ChildCount()) - 1;
    // Turns the child's index into a position from 0 to 1. With five children the last index is 4,
    // so currentChild 2 scrolls to 0.5.
    const float target = InverseLerp(0, lastChild, static_cast<float>(currentChild));
    const auto place = [view](float position) { view->SetNormalizedPosition(position); };
    m_scroll.Play(this, TweenFloat(view->NormalizedPosition(), target, scrollDuration, place).With(Ease::Linear));
}

}  // namespace MOSSGATE::StrideKit
