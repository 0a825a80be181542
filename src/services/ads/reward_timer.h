#pragma once

#include "core/contracts/reward_timer.h"
#include "engine/base/date_time.h"
#include "engine/injection/container_builder.h"

namespace Cragspire::Ad {

/// The one cooldown of every reward button. It runs on while the game is paused or in the background.
class RewardTimer : public IRewardTimer, public ITickable, public Tracked {
public:
    RewardTimer();

    float CurrentTime() const override { return RewardTime - _timeSpent; }
    float MaxTime() const override { return RewardTime; }
    bool CanShow() const override { return _timeSpent >= RewardTime; }
    void ShowAd() override;
    void Tick() override;

private:
    static constexpr float RewardTime = 60;  ///< Seconds.

    void OnPauseChanged(bool isPaused);

    float _timeSpent = RewardTime;
    bool _isAvailable = true;
    std::optional<DateTime> _leftAt;
};

/// Shows one group of objects while a rewarded ad may be offered, and another during the cooldown.
class RewardEnabler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Enable(bool isEnabled) const;

private:
    std::vector<Ref<SceneObject>> _objectToEnable;
    std::vector<Ref<SceneObject>> _objectToDisable;
    Ref<IRewardTimer> _rewardTimer;
};

}  // namespace Cragspire::Ad
