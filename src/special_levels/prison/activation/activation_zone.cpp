/*
 * Switches a zone on when a character enters or an operation asks for it, and off again after a
 * set time unless it is constant. ActivationTimeView follows the zone's two events and shows the
 * time left on a slider, with a countdown of its own.
 */
#include "special_levels/prison/activation/activation_zone.h"

#include "core/extensions/collider_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"

namespace Cragspire::Levels::Prison {

void ActivationZone::Describe(Fields& fields) {
    fields("_isConstant", _isConstant);
    fields("_canReactivate", _canReactivate);
    fields("_activeTime", _activeTime);
    fields.Check("_activeTime", _activeTime > 0, "must be positive");
    fields("_activateClip", _activateClip);
    fields("_deactivateClip", _deactivateClip);
    fields("OnActivated", OnActivated);
    fields("OnDeactivated", OnDeactivated);
    fields.Operation("Activate", this, &ActivationZone::Activate);
}

void ActivationZone::OnTriggerEnter(Collider& other) {
    const bool isCharacter = IsBot(other) || (IsPlayer(other) && !other.Object().Children().empty());
    // An active zone ignores newcomers unless it can be reactivated, and then each entry starts
    // the time afresh.
    if (!isCharacter || (_isActive && !_canReactivate)) return;
    // Limits the sound alone; a quick second entry still switches the zone on.
    const bool withSound = Time().Now() - _lastSoundTime >= MIN_TIME_TO_PLAY;
    if (withSound) _lastSoundTime = Time().Now();
    SwitchOn(withSound);
}

void ActivationZone::Activate() {
    if (!_isActive) SwitchOn(/*withSound=*/true);
}

void ActivationZone::SwitchOn(bool withSound) {
    // Otherwise the old countdown would end the new stay early. With 5 seconds of active time and
    // a second entry after 3, the zone goes off at 8, not at 5.
    _countdown.Cancel();
    _isActive = true;
    OnActivated.Raise();
    if (withSound) Settings::SoundHolder::PlayOneShotDistance(Object().Position(), _activateClip);
    if (!_isConstant) _countdown = Start(SwitchOffLater());
}

Task<> ActivationZone::SwitchOffLater() {
    co_await Delay(_activeTime);
    _isActive = false;
    Settings::SoundHolder::PlayOneShotDistance(Object().Position(), _deactivateClip);
    OnDeactivated.Raise();
}

void ActivationTimeView::Describe(Fields& fields) {
    fields.Required("_activationZone", _activationZone);
    fields.Required("_slider", _slider);
}

void ActivationTimeView::OnCreate() {
    Empty();
    _activationZone->OnDeactivated.Subscribe(this, &ActivationTimeView::Empty);
    _activationZone->OnActivated.Subscribe(this, [this] {
        // Stops the previous run first, or after a reactivation two of them would write to the
        // slider.
        Empty();
        _countdown = Start(RunDown());
    });
}

void ActivationTimeView::Empty() {
    _countdown.Cancel();
    _slider->SetValue(0);
}

Task<> ActivationTimeView::RunDown() {
    const float duration = _activationZone->Duration();
    for (float elapsed = 0; elapsed <= duration; elapsed += Time().Delta()) {
        // After 1 second of 4 the slider stands at 0.75.
        _slider->SetValue(1 - elapsed / duration);
        co_await NextFrame();
    }
    // The last frame seldom lands exactly on the duration, so the slider is emptied here.
    _slider->SetValue(0);
}

}  // namespace Cragspire::Levels::Prison
