/*
 * Trades a rewarded ad for the hint. Activate only requests the ad; the ad's callback runs
 * GiveHint, and the reward timer's availability event later ends the hint through Deactivate.
 * Construct has to come first, because the other steps use the pointers it stores.
 */
#include "economy/power_ups/divudud_hint_bonus.h"

#include "core/settings/sound_holder.h"

namespace Cragspire::Bonus {

void DivududHintBonus::Construct(Ad::IAd& ad, Ad::IRewardTimer& rewardTimer, Levels::IGameState& gameState) {
    _ad = &ad;
    _rewardTimer = &rewardTimer;
    _gameState = gameState;
    rewardTimer.OnAdAvailable.Subscribe(this,
                                        [this](bool isAvailable) { isAvailable ? Deactivate() : ShowCooldown(); });
}

void DivududHintBonus::Update() {
    if (HearsKeys() && !IsActive() && GetPlayer().inputs->GetHintAcitve()) Activate();
    if (!IsAvailable() || !_bonusView) return;
    // The text gets whole seconds and the fill a share: 44.9 left of 60 shows 44 and about 0.75.
    const float remaining = _rewardTimer->CurrentTime();
    _bonusView->UpdateActiveTimer(static_cast<int>(remaining), remaining / _rewardTimer->MaxTime());
}

void DivududHintBonus::Activate() {
    _ad->ShowAd(Ad::AdType::Reward, false, this, [this] { GiveHint(); });
}

void DivududHintBonus::Deactivate() {
    _isActive = false;
    ActivateView();
}

void DivududHintBonus::GiveHint() {
    _isActive = true;
    _rewardTimer->ShowAd();
    ShowCooldown();
    _gameState->ActivateAdBonus();
    Settings::SoundHolder::PlayOneShot(_activateClip);
}

void DivududHintBonus::ShowCooldown() const {
    if (_bonusView) _bonusView->SetButtonActive(/*needTimer=*/true, /*buttonActive=*/false);
}

}  // namespace Cragspire::Bonus
