/*
 * Shows the state of rewarded ads: a countdown redrawn each frame, two groups of objects swapped
 * by whether an ad is ready, and a sound when a button's ad completes.
 */
#include "services/rewarded/reward_views.h"

#include "core/extensions/object_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire::UI {

void RewardTimeView::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_richText", _richText);
    fields.Inject(_rewardTimer);
}

void RewardTimeView::Show() {
    // Clamped so that a timer below zero shows 00:00 instead of negative parts.
    const float left = std::max(_rewardTimer->CurrentTime(), 0.0F);
    // Fractions are cut off: 125.9 becomes 125 and shows as 02:05. Minutes have no upper limit, so
    // 3725 seconds show as 62:05.
    const auto seconds = static_cast<int>(left);
    for (Text* text : {_text.Get(), _richText.Get()}) {
        if (text) text->Format("{:02}:{:02}", seconds / 60, seconds % 60);
    }
}

void AdLoadingView::Describe(Fields& fields) {
    fields("_enableTransforms", _enableTransforms);
    fields("_disableTransforms", _disableTransforms);
    fields.Inject(_ad);
}

void AdLoadingView::OnEnable() {
    // Sets the present state first, since the event brings only later changes; both are repeated
    // on each enabling.
    Show(_ad->AdEnable());
    _ad->OnStateChange.Subscribe(WhileEnabled(), [this](bool isReady) { Show(isReady); });
}

void AdLoadingView::Show(bool isReady) const {
    SetAllActive(_enableTransforms, isReady);
    SetAllActive(_disableTransforms, !isReady);
}

void AdCompletePlaySound::Describe(Fields& fields) {
    fields.Required("_rewardButton", _rewardButton);
    fields("_sound", _sound);
}

void AdCompletePlaySound::OnCreate() {
    // Bound to the component's life and not to its being enabled, unlike the subscription in
    // AdLoadingView.
    _rewardButton->OnAdComplete.Subscribe(this, [this] { Settings::SoundHolder::PlayOneShot(_sound); });
}

}  // namespace Cragspire::UI
