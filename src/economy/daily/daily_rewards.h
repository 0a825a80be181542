#pragma once

#include "core/contracts/save_load.h"
#include "core/contracts/wallet.h"
#include "core/extensions/singleton.h"
#include "engine/base/date_time.h"

namespace Cragspire {

struct DailyReward {
    std::string unit;
    int amount = 0;

    void Describe(Fields& fields);
};

/// The calendar: one prize on each date that the player comes, in a round that starts over. Missed days lose nothing.
/// There is one, in the boot scene. Days count from 1.
class DailyRewards final : public Hurdleland::Tools::Singleton<DailyRewards> {
public:
    Event<int> OnClaim;

    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);

    int DayCount() const { return static_cast<int>(_rewards.size()); }
    const DailyReward& GetReward(int day) const { return _rewards.at(static_cast<size_t>(day - 1)); }
    /// The day whose prize can be claimed, or was claimed today.
    int Today() const;
    /// 0 when a prize can be claimed.
    double SecondsToWait() const;
    bool CanClaim() const { return SecondsToWait() <= 0; }
    /// Does nothing unless it can.
    void Claim();

private:
    static constexpr std::string_view DayKey = "DailyRewardsDay";
    static constexpr std::string_view TimeKey = "DailyRewardsTime";

    std::vector<DailyReward> _rewards;
    Save::ISaveLoad* _saveLoad = nullptr;
    int _claimed = 0;  ///< The day of the last prize; 0 before the first.
    DateTime _lastClaim;
};

/// Pays the calendar's prizes whose unit is "Coins" or "Gems".
class ClaimReward final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void Pay(int day);

    IWallet* _wallet = nullptr;
};

}  // namespace Cragspire
