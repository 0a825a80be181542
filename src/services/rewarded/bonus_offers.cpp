/*
 * Ties watched ads to bonuses in a level. RopeBonusWindow passes a button's completed ad on to the
 * game state, AdditiveBonusShow opens a reward window and waits for the first answer, and
 * AdBonusDisablerZone reports the player crossing its trigger.
 */
#include "services/rewarded/bonus_offers.h"

#include "core/extensions/collider_extensions.h"
#include "engine/base/finally.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire {

void RopeBonusWindow::Describe(Fields& fields) {
    fields("_bonusButton", _bonusButton);
    fields.Inject(_gameState);
}

void RopeBonusWindow::OnEnable() {
    // The button is optional; without one the component does nothing.
    if (!_bonusButton) return;
    _bonusButton->OnAdComplete.Subscribe(WhileEnabled(), [this] { OnBonusClick(); });
    _bonusButton->Object().SetActive(!_gameState->IsBonusDisabled());
}

void AdditiveBonusShow::Describe(Fields& fields) {
    fields.Required("_rewardWindow", _rewardWindow);
    fields.Inject(_windowRequest);
    fields.Inject(_ad);
}

Task<bool> AdditiveBonusShow::ShowRewardAd() {
    // The number tells offers apart. If offer 1 is waiting when a second call raises _offers to 2,
    // offer 1 stops waiting, returns false and leaves the window open for offer 2.
    const int offer = ++_offers;
    // However the offer ends, with an answer or with the flow that awaits it, its window is gone before anyone goes
    // on; a newer offer keeps the window for itself.
    const Finally takeDown([this, offer] {
        if (offer == _offers) Guarded([this] { _windowRequest->CloseWindow(_rewardWindow, WindowType::Additive); });
    });
    co_await _windowRequest->OpenWindow(_rewardWindow, WindowType::Additive);

    std::optional<bool> isRewarded;  // The first answer counts.
    // Declared after isRewarded and so destroyed before it: the subscriptions, which write to that
    // local by reference, end first.
    Lifetime listening;
    const auto onWindow = [&](const std::string& id, WindowType type) {
        // Any Single window opening or closing counts as leaving the offer, as does an event for
        // the reward window itself. value_or keeps an earlier answer: after a completed ad,
        // closing the window leaves it true.
        if (type == WindowType::Single || id == _rewardWindow) isRewarded = isRewarded.value_or(false);
    };
    // Listening begins once OpenWindow has completed, so events raised while the window opens are
    // not taken for an answer.
    _windowRequest->OnWindowClosed.Subscribe(listening, onWindow);
    _windowRequest->OnWindowOpened.Subscribe(listening, onWindow);
    _ad->OnAdCompleteCommand.Subscribe(listening, [&] { isRewarded = isRewarded.value_or(true); });
    co_await WaitUntil([&] { return isRewarded.has_value() || offer != _offers; });
    // No answer at this point means a newer offer ended the wait.
    co_return isRewarded.value_or(false);
}

void AdBonusDisablerZone::Describe(Fields& fields) {
    fields("OnPlayerEnter", OnPlayerEnter);
    fields("OnPlayerExit", OnPlayerExit);
}

void AdBonusDisablerZone::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) OnPlayerEnter.Raise();
}

void AdBonusDisablerZone::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) OnPlayerExit.Raise();
}

}  // namespace Cragspire
