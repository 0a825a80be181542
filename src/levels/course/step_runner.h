#pragma once

#include "character/player/player.h"
#include "levels/course/crossing.h"
#include "levels/course/hazard_forecast.h"
#include "levels/course/route.h"

namespace Cragspire::Levels {

/// What a climber should do in the next frame, whatever its controls.
struct StepInput {
    Vec3 move{0};          ///< A level direction of the world; a length under 1 is a share of the top speed.
    bool climbUp = false;  ///< On a ladder, a pole or a ledge. `move` is then the stick itself, and forward is up.
    bool run = false;
    bool jump = false;
    bool isWaiting = false;  ///< For a gap or for a floor to come near: standing still is no sign of being stuck.
};

/// A good climber's judgement for one step of a route: when to go, where to steer and when to jump. It only reads.
class StepRunner {
public:
    /// A timed step needs `hazards`, which must outlive it.
    StepRunner(RouteStep step, MOSSGATE::StrideKit::Player& player, const HazardForecast* hazards = nullptr);

    /// Call it once a frame. Nothing once the step is done.
    std::optional<StepInput> Tick();

private:
    Vec3 Feet() const { return _player.position() - Axis::Up * (_player.height() / 2); }
    bool HasArrived(Vec3 target) const;
    bool IsDone();

    void Move(Vec3 direction) { _input.move = direction; }
    void Travel(Vec3 target);
    void WalkTo(Vec3 target);
    void RunUpTo(const Crossing& crossing);
    bool IsWithinReach(const Crossing& crossing) const;
    void SteerInAir(Vec3 target);
    float TimeToFallTo(float height) const;
    void ClimbLadder();
    void ClimbPole();
    void Swim(Vec3 target);
    bool HasPieceCome();
    bool SeesGap() const;

    RouteStep _step;
    MOSSGATE::StrideKit::Player& _player;
    const HazardForecast* _hazards;
    StepInput _input;
    Vec3 _lastFeet;
    Vec3 _lastTarget;
    Vec3 _targetVelocity{0};
    Vec3 _landing{0};  ///< Of the jump under way, from the target.
    bool _isWaitingForGap;
    bool _hasSeenItGone = false;  ///< The piece that a `wait` is for.
    float _secondsWaited = 0;
    bool _wasThrown = true;
    bool _hasHeldPole = false;
};

}  // namespace Cragspire::Levels
