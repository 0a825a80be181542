#pragma once

#include "levels/world_objects/bonus_pad.h"

namespace Cragspire::Levels::Level_12::Bonus {

class BonusTimer;

/// The pad that offers the reward bonus. Stepping on it opens the bonus window; while a bonus runs it is dull and shows
/// the countdown.
class BonusZone final : public BonusPad {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void OnBonusPlayed() { SetAvailable(false); }
    void OnBonusStoped() { SetAvailable(true); }

private:
    Ref<BonusTimer> _timer;
};

}  // namespace Cragspire::Levels::Level_12::Bonus
