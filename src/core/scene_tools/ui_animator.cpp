/*
 * Shows and hides a panel by setting animator triggers. Each event is raised as soon as its
 * trigger is set, not when the animation ends, so a listener must not take the panel for fully
 * shown or hidden.
 */
#include "core/scene_tools/ui_animator.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace Hurdleland::Tools {

void UIAnimator::Describe(Fields& fields) {
    fields("OnShow", OnShow);
    fields("OnHide", OnHide);
    fields("hiddenOnCreate", hiddenOnCreate);
    fields("showTrigger", showTrigger);
    fields("hideTrigger", hideTrigger);
    fields.Operation("Show", this, &UIAnimator::Show);
    fields.Operation("Hide", this, &UIAnimator::Hide);
}

void UIAnimator::OnCreate() {
    // The same name is played directly here and set as a trigger in Hide, so a change to it
    // affects both.
    if (hiddenOnCreate) Object().Get<Animator>().Play(hideTrigger, 1);
}

void UIAnimator::Show() {
    Object().Get<Animator>().SetTrigger(ParameterId(showTrigger));
    OnShow.Raise();
}

void UIAnimator::Hide() {
    Object().Get<Animator>().SetTrigger(ParameterId(hideTrigger));
    OnHide.Raise();
}

}  // namespace Hurdleland::Tools
