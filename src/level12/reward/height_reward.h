#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace MOSSGATE::StrideKit {
class Player;
}

namespace Cragspire {
class IWallet;
}

namespace Cragspire::Levels::Level_12 {

class DistanceCounter;
class ObjectGroupHolder;
class RewardTrigger;

namespace Bonus {
class BonusTimer;
}

/// The player's climb money: every new metre on a ladder earns some, and the sum is paid in ladder money once the
/// player, off the ladder, stands in the ground zone. Grabbing a ladder again before that carries the sum on.
class HeightReward final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IWallet& wallet) { _wallet = &wallet; }
    void OnEnable() override;

    /// A climb or an unpaid reward is in progress.
    bool IsActive() const { return _isActive; }
    /// Ladder money accrued in this climb.
    int64_t CurrentReward = 0;
    void OnStateChanged();

private:
    Task<> Behaviour();
    Task<> HideBehaviour();
    bool IsOnLadder() const;

    Ref<DistanceCounter> _distanceCounter;
    Ref<MOSSGATE::StrideKit::Player> _player;
    Ref<RewardTrigger> _rewardTrigger;
    Ref<Text> _rewardOutput;
    int64_t _testMultiplier = 1;
    Ref<Bonus::BonusTimer> _bonusTimer;
    Ref<ObjectGroupHolder> _objectGroupHolder;
    IWallet* _wallet = nullptr;

    TaskHandle _source;
    TaskHandle _hideSource;
    int _previousHeight = 0;
    int _maxHeight = 0;  ///< 0 while no climb is in progress.
    bool _isActive = false;
};

}  // namespace Cragspire::Levels::Level_12
