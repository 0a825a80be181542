#pragma once

#include "bots/brain/bot_behaviour.h"
#include "bots/core/bot_single_updater.h"
#include "bots/course/course_route.h"
#include "bots/course/step_path_updater.h"
#include "bots/spawning/spawner_plug_ins.h"

namespace Cragspire::BotSystem {

/// A bot's common sense on a `CourseRoute`. It picks the way of steering that suits each step, adds the second jump
/// when the first falls short, hops when it runs against something, and gives up when it gets nowhere.
class CourseGuide final : public IBotOption, public ITickable {
public:
    /// Its whims on a ride, where one to stand or to hop would let the ferry go or drop it in the gap.
    BotActionDataHolder rideCommands;

    void Construct(Bot& bot) override;

    bool CanTick() const override { return !_bot->IsDead(); }
    void Tick() override;

    /// The step that the bot is on, or died on; null before its first.
    const CourseStep* CurrentStep() const { return _step.Get(); }
    /// Its patience with the step has run out; then it goes, and comes back at the landing before.
    bool HasGivenUp() const { return Time().Now() > _giveUpTime; }

private:
    void BeginStep(TargetPoint& marker);
    void TakeStep(bool landFirst);
    void SetRiding(bool isRiding);
    bool IsCaughtByRide() const;
    bool IsSteered() const;
    void GiveUp();
    bool NeedsJump(const Player& player);
    bool IsFallingShort(const Player& player) const;
    /// Straight on, until a zone says otherwise: a hand-laid way, or a ride.
    bool IsSteeredByZones() const { return !_step || _step->ride; }

    Bot* _bot = nullptr;
    std::shared_ptr<StepPathUpdater> _stepUpdater;
    Ref<TargetPoint> _marker;
    Ref<CourseStep> _step;
    double _giveUpTime = 0;
    float _secondsBlocked = 0;
    bool _hasLanded = false;  ///< Since the step began, which may be while the jump before it is still ending.
    bool _isRiding = false;
};

class CourseGuideSpawnerOption final : public ISpawnerOption {
public:
    void Describe(Fields& fields) override;
    void Execute(Bot& bot) override { bot.AddOption<CourseGuide>().rideCommands = _rideCommands; }

private:
    BotActionDataHolder _rideCommands;
};

}  // namespace Cragspire::BotSystem
