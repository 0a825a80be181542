/*
 * Runs the two halves of a screen overlay by animating the size of a panel's contents. Transition
 * fills both panels once, at creation, and afterwards only switches them on and off. InPlay leaves
 * its panel active when it ends, so the screen stays covered until OutPlay swaps the panels or
 * Disable hides them.
 */
#include "core/transitions/transition.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"

namespace SceneLoadModule::TransitionSystem {

void SizeOffsetAnimator::Describe(Fields& fields) {
    fields("_deltaRangeX", _deltaRangeX);
    fields("_deltaRangeY", _deltaRangeY);
    fields("_duration", _duration);
    fields("_curve", _curve);
    fields("_isActivateImageInEnd", _isActivateImageInEnd);
    fields("_image", _image);
}

TaskHandle SizeOffsetAnimator::Animate() {
    // Two runs at once would both write the size of the same rect, so the earlier one ends first.
    _animation.Cancel();
    return _animation = Start(Run(), WhileEnabled());
}

Task<> SizeOffsetAnimator::Run() {
    Rect& rect = Object().Get<Rect>();
    // Each range holds a start in x and an end in y: ranges (0, 100) and (0, 50) go from size (0,
    // 0) to size (100, 50).
    const Vec2 from(_deltaRangeX.x, _deltaRangeY.x);
    const Vec2 to(_deltaRangeX.y, _deltaRangeY.y);
    if (_isActivateImageInEnd && _image) _image->SetActive(false);

    // A duration of zero skips the loop, and with it the division, and goes straight to the end
    // size.
    for (float elapsed = 0; elapsed < _duration; elapsed += Time().Delta()) {
        const float progress = elapsed / _duration;
        rect.SetSizeDelta(glm::mix(from, to, Clamp01(_curve ? _curve->Evaluate(progress) : progress)));
        co_await NextFrame();
    }
    // The loop ends before progress 1 is drawn, so the exact end size is set here, whatever value
    // the curve ends on.
    rect.SetSizeDelta(to);
    if (_isActivateImageInEnd && _image) _image->SetActive(true);
}

void TransitionSettings::Describe(Fields& fields) {
    fields("referenceResolution", referenceResolution);
    fields("blockRaycasts", blockRaycasts);
    fields.Required("transitionIn", transitionIn);
    fields.Required("transitionOut", transitionOut);
}

void Transition::Describe(Fields& fields) {
    fields.Required("transitionSettings", transitionSettings);
    fields.Required("transitionPanelIN", transitionPanelIN);
    fields.Required("transitionPanelOUT", transitionPanelOUT);
    fields.Required("transitionCanvas", transitionCanvas);
}

void Transition::OnCreate() {
    Disable();
    _animatorIn = Fill(*transitionPanelIN, transitionSettings->transitionIn);
    _animatorOut = Fill(*transitionPanelOUT, transitionSettings->transitionOut);
}

SizeOffsetAnimator& Transition::Fill(SceneObject& panel, const Template& contents) const {
    SceneObject& instance = Instantiate(contents, {.parent = &panel});
    instance.GetOrAdd<CanvasGroup>().SetBlocksPointer(transitionSettings->blockRaycasts);
    return instance.GetInChildren<SizeOffsetAnimator>();
}

Task<> Transition::InPlay() {
    co_await NextFrame();
    // The panel is activated before its animation starts, because Animate ties the run to the time
    // the animator is enabled.
    Play(*transitionPanelIN);
    co_await _animatorIn->Animate();
}

Task<> Transition::OutPlay() {
    Play(*transitionPanelOUT);
    co_await _animatorOut->Animate();
}

void Transition::Disable() const {
    transitionPanelIN->SetActive(false);
    transitionPanelOUT->SetActive(false);
}

void Transition::Play(SceneObject& panel) const {
    transitionCanvas->SetReferenceSize(transitionSettings->referenceResolution);
    // Both panels go off before one comes on, with no frame in between, so the swap shows no gap.
    Disable();
    panel.SetActive(true);
}

}  // namespace SceneLoadModule::TransitionSystem
