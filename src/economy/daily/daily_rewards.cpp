/*
 * Keeps the daily prize round in the save and pays it out. Claim stores the day and time, then
 * raises OnClaim, through which ClaimReward credits the wallet.
 */
#include "economy/daily/daily_rewards.h"

#include "engine/content/fields.h"

namespace Cragspire {

void DailyReward::Describe(Fields& fields) {
    fields.Required("unit", unit);
    fields.Required("amount", amount);
}

void DailyRewards::Describe(Fields& fields) {
    fields.Required("_rewards", _rewards);
    fields.Check("_rewards", !_rewards.empty(), "needs one day at least");
}

void DailyRewards::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    _claimed = std::max(saveLoad.Load<int>(DayKey), 0);
    _lastClaim = saveLoad.Load<DateTime>(TimeKey);
}

int DailyRewards::Today() const {
    // With 7 days and 7 claimed, a new date gives 7 % 7 + 1 = 1; after that claim, 0 % 7 + 1 is
    // still 1.
    return std::max(CanClaim() ? _claimed : _claimed - 1, 0) % DayCount() + 1;
}

double DailyRewards::SecondsToWait() const {
    // Counts to the midnight after the claim: claimed at 18:00, it gives 4 hours at 20:00.
    return std::max(_lastClaim.Date() + DateTime::Day - DateTime::Now(), 0.0);
}

void DailyRewards::Claim() {
    if (!CanClaim()) return;
    // Read before `_lastClaim` changes, because Today depends on CanClaim.
    const int day = Today();
    _lastClaim = DateTime::Now();
    _saveLoad->Save(DayKey, _claimed = day);
    _saveLoad->Save(TimeKey, _lastClaim);
    _saveLoad->Push();
    OnClaim.Raise(day);
}

void ClaimReward::Describe(Fields& fields) {
    fields.Inject(_wallet);
}

void ClaimReward::OnStart() {
    if (DailyRewards* calendar = DailyRewards::instance()) calendar->OnClaim.Subscribe(this, &ClaimReward::Pay);
}

void ClaimReward::Pay(int day) {
    const DailyReward& reward = DailyRewards::instance()->GetReward(day);
    if (reward.unit == "Coins") _wallet->TryChangeCurrencyInt(CurrencyType::Coins, reward.amount);
    if (reward.unit == "Gems") _wallet->TryChangeCurrencyInt(CurrencyType::Gems, reward.amount);
}

}  // namespace Cragspire
