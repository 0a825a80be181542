#pragma once

#include "bots/paths/path_updater.h"
#include "levels/course/step_runner.h"

namespace Cragspire::BotSystem {

/// Takes a bot through a step that no searched path can: onto moving floors, up ladders, past moving hazards.
class StepPathUpdater final : public CustomPathUpdater<Levels::RouteStep> {
public:
    using CustomPathUpdater::CustomPathUpdater;

    void Init(const Levels::RouteStep& step) override;
    /// The step before may have counted as done just above its floor.
    void LandFirst() { _isLanding = true; }
    Vec3 CurrentWaypoint() const override { return _bot.Object().Position() + _direction; }
    bool CanMove() override;

private:
    bool SeesGap();
    bool WantsJump(const Player& player, const Levels::StepInput& input) const;
    bool IsHazardAtFeet() const;

    Levels::RouteStep _step;
    std::optional<Levels::StepRunner> _runner;
    Vec3 _direction{0};
    bool _isLanding = false;
    bool _isWaitingForGap = false;
    bool _wasBlocked = false;
    double _patienceEnd = 0;  ///< Game time at which it goes, gap or none.
    int64_t _lastFrame = 0;
};

}  // namespace Cragspire::BotSystem
