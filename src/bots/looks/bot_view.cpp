/*
 * Switches labels and animators by their distance from the camera, and gives a bot its nickname.
 */
#include "bots/looks/bot_view.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire::BotSystem {

void ShowLabelIfNear(SceneObject& label, const SceneObject& owner, const PlayerCameraHolder& cameraHolder) {
    constexpr float LabelRange = 80;
    // The owner itself stays active, so its `Update` can bring the label back. At exactly 80 m the
    // label still shows.
    label.SetActive(Distance(owner.Position(), cameraHolder.CameraPosition()) <= LabelRange);
}

void BotNicknameView::Describe(Fields& fields) {
    fields.Required("_label", _label);
    fields.Required("_nicknameText", _nicknameText);
    fields.Inject(_cameraHolder);
    fields.Inject(_nickNameManager);
}

void BotNicknameView::ChangeNick() {
    // Each call uses up a name of the pool. Without any names the text becomes empty.
    CurrentNickname = _nickNameManager->GetNickname();
    _nicknameText->SetText(CurrentNickname);
}

void AnimationDisabler::Describe(Fields& fields) {
    fields("_animator", _animator);
    fields("_distanceToDisable", _distanceToDisable);
    fields.Check("_distanceToDisable", _distanceToDisable >= 1, "must be 1 or more");
    fields.Inject(_cameraHolder);
}

void AnimationDisabler::FixedUpdate() {
    // If either reference is missing, the animator is left as it is.
    if (_animator && _cameraHolder)
        _animator->SetEnabled(Distance(Object().Position(), _cameraHolder->CameraPosition()) <= _distanceToDisable);
}

}  // namespace Cragspire::BotSystem
