/*
 * Ties a rewarded ad button to the bonus timer: a completed ad closes the window and starts the
 * bonus.
 */
#include "level12/bonus/reward_bonus_window.h"

#include "engine/content/fields.h"
#include "level12/bonus/bonus_timer.h"
#include "services/rewarded/ad_reward_button.h"

namespace Cragspire::Levels::Level_12::Bonus {

void RewardBonusWindow::Describe(Fields& fields) {
    fields("_bonusButton", _bonusButton);
    fields.Required("_windowId", _windowId);
    fields("_windowType", _windowType);
    fields.Inject(_windowRequest);
}

void RewardBonusWindow::OnEnable() {
    if (!_bonusButton) return;
    _bonusButton->OnAdComplete.Subscribe(WhileEnabled(), [this] { OnBonusClick(); });
    // The flag is read once per enabling, so the button's visibility reflects whether a bonus ran
    // when the window opened.
    _bonusButton->Object().SetActive(!BonusTimer::IsActive());
}

void RewardBonusWindow::OnBonusClick() {
    _windowRequest->CloseWindow(_windowId, _windowType);
    // The countdown is started on the timer component, not on this window, so it outlives the
    // closing.
    BonusTimer::Play();
}

}  // namespace Cragspire::Levels::Level_12::Bonus
