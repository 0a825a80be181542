/*
 * Runs the cooldown between rewarded ads and switches scene objects to match. `ShowAd` restarts
 * the count, `Tick` and the time spent away fill it up, and `OnAdAvailable` tells each
 * `RewardEnabler` about both changes.
 */
#include "services/ads/reward_timer.h"

#include "core/boot/application_on_paused.h"
#include "core/extensions/object_extensions.h"
#include "engine/content/fields.h"

namespace Cragspire::Ad {

RewardTimer::RewardTimer() {
    Services::ApplicationOnPaused::OnApplicationPaused().Subscribe(this, &RewardTimer::OnPauseChanged);
}

void RewardTimer::ShowAd() {
    // Reset before the event, so a listener that asks `CanShow` already gets false.
    _timeSpent = 0;
    OnAdAvailable.Raise(false);
    _isAvailable = false;
}

void RewardTimer::Tick() {
    if (_isAvailable) return;
    _timeSpent += Time().UnscaledDelta();
    _isAvailable = CanShow();
    if (_isAvailable) OnAdAvailable.Raise(true);
}

void RewardTimer::OnPauseChanged(bool isPaused) {
    if (_isAvailable) return;
    if (isPaused) {
        _leftAt = DateTime::Now();
    } else if (const std::optional<DateTime> leftAt = std::exchange(_leftAt, std::nullopt)) {
        // A clock that was set back must not lengthen the wait.
        _timeSpent += static_cast<float>(std::max(DateTime::Now() - *leftAt, 0.0));
    }
}

void RewardEnabler::Describe(Fields& fields) {
    fields("_objectToEnable", _objectToEnable);
    fields("_objectToDisable", _objectToDisable);
    fields.Inject(_rewardTimer);
}

void RewardEnabler::OnEnable() {
    // Changes made while this component was disabled went unheard, so the present state is read
    // first.
    Enable(_rewardTimer->CanShow());
    _rewardTimer->OnAdAvailable.Subscribe(WhileEnabled(), [this](bool isAvailable) { Enable(isAvailable); });
}

void RewardEnabler::Enable(bool isEnabled) const {
    SetAllActive(_objectToEnable, isEnabled);
    SetAllActive(_objectToDisable, !isEnabled);
}

}  // namespace Cragspire::Ad
