#include "levels/course/step_runner.h"

#include "character/climbing/climbable.h"
#include "character/states/ladder_state.h"
#include "character/states/pole_state.h"
#include "character/states/wall_states.h"

namespace Cragspire::Levels {

namespace {

using MOSSGATE::StrideKit::LedgeHangingPlayerState;
using MOSSGATE::StrideKit::PoleClimbingPlayerState;

constexpr float ArrivalRadius = 0.6F;  ///< Metres.
constexpr float FlightTime = 0.75F;    ///< Seconds, of an ordinary jump.

float LevelDistance(Vec3 a, Vec3 b) {
    return Length(Horizontal(a - b));
}

}  // namespace

StepRunner::StepRunner(RouteStep step, MOSSGATE::StrideKit::Player& player, const HazardForecast* hazards)
    : _step(std::move(step)),
      _player(player),
      _hazards(hazards),
      _lastFeet(Feet()),
      _lastTarget(_step.Target()),
      _isWaitingForGap(_step.isTimed && hazards) {}

std::optional<StepInput> StepRunner::Tick() {
    const Vec3 target = _step.Target();
    if (Time().Delta() > 0) _targetVelocity = (target - std::exchange(_lastTarget, target)) / Time().Delta();
    if (IsDone()) return std::nullopt;
    _isWaitingForGap = _isWaitingForGap && !SeesGap();
    if (_isWaitingForGap || _step.action == RouteAction::Wait) return StepInput{.isWaiting = true};

    _input = {};
    if (_step.action == RouteAction::Ladder) {
        ClimbLadder();
    } else if (_player.states->IsCurrentOfType<PoleClimbingPlayerState>()) {
        ClimbPole();
    } else if (_player.states->IsCurrentOfType<LedgeHangingPlayerState>()) {
        _input = {.move = Axis::Forward, .climbUp = true};
    } else if (_player.onWater() && _player.verticalSpeed() < 5) {
        Swim(target);
    } else {
        Travel(target);
    }
    return _input;
}

bool StepRunner::HasArrived(Vec3 target) const {
    constexpr float SwimmersReach = 1.5F;  // Metres.
    if (_player.onWater() && _step.action == RouteAction::Walk) return LevelDistance(Feet(), target) < SwimmersReach;
    return _player.isGrounded() && LevelDistance(Feet(), target) < ArrivalRadius && std::abs(Feet().y - target.y) < 1;
}

bool StepRunner::IsDone() {
    switch (_step.action) {
        case RouteAction::Bounce: {
            // Faster than any jump of its own, and by this spring rather than the one before.
            const bool isThrown = _player.verticalSpeed() > _player.JumpHeight + 1;
            return !std::exchange(_wasThrown, isThrown) && isThrown && Distance(Feet(), _step.Target()) < 4;
        }
        case RouteAction::Enter: return Distance(std::exchange(_lastFeet, Feet()), Feet()) > 4;
        case RouteAction::Rise:
            return _player.verticalSpeed() > 0 && Feet().y >= _step.Target().y &&
                   LevelDistance(Feet(), _step.Target()) < 2;
        case RouteAction::Wait: return HasPieceCome();
        case RouteAction::Pole: return _hasHeldPole && !_player.states->IsCurrentOfType<PoleClimbingPlayerState>();
        default: return HasArrived(_step.End());
    }
}

bool StepRunner::HasPieceCome() {
    constexpr float ForGood = 4;  // Seconds; a piece that stays longer was laid by someone else.
    const Collider* collider = _step.anchor->FindInChildren<Collider>();
    const bool isThere = collider && collider->IsActiveAndEnabled();
    _hasSeenItGone |= !isThere;
    _secondsWaited += Time().Delta();
    return isThere && (_hasSeenItGone || _secondsWaited > ForGood);
}

void StepRunner::Travel(Vec3 target) {
    if (_step.action == RouteAction::Walk) return WalkTo(target);
    if (_step.action == RouteAction::Rise) return Move(ClampLength(Horizontal(target - Feet()) / 2.0F, 1));
    if (!_player.isGrounded()) return SteerInAir(target + _landing);

    const std::optional<Crossing> crossing = FindCrossing(Feet(), target);
    if (!crossing) return WalkTo(target);
    // A spring or a portal has to be hit, and a moving floor leaves no room for a short landing.
    const bool needsMiddle = _step.action == RouteAction::Bounce || _step.action == RouteAction::Enter ||
                             _step.action == RouteAction::Pole || !IsZero(_targetVelocity);
    _landing = needsMiddle ? Vec3(0) : crossing->landing - target;

    const bool mustWait =
        (_step.action == RouteAction::Board || _step.action == RouteAction::Leave) && !IsWithinReach(*crossing);
    if (!mustWait) return RunUpTo(*crossing);
    _input.isWaiting = true;
    constexpr float Sill = 1.2F;  // Metres kept from the edge.
    if (LevelDistance(Feet(), crossing->takeOff) > Sill) Move(Normalized(Horizontal(target - Feet())) * 0.4F);
}

void StepRunner::WalkTo(Vec3 target) {
    // It slows for the corner that may follow.
    const Vec3 way = Horizontal(target - Feet());
    Move(Normalized(way) * std::min(1.0F, 0.2F + Length(way) / 2));
}

void StepRunner::RunUpTo(const Crossing& crossing) {
    const Vec3 direction = Normalized(Horizontal(_step.Target() - Feet()));
    const float stride = 0.3F + 2 * Length(_player.lateralVelocity()) * Time().Delta();
    Move(direction);
    if (LevelDistance(Feet(), crossing.takeOff) < stride) _input.jump = true;
}

/// Now, and when the jump would end.
bool StepRunner::IsWithinReach(const Crossing& crossing) const {
    const auto fits = [&](Vec3 landing) {
        const float rise = landing.y - crossing.takeOff.y;
        return LevelDistance(crossing.takeOff, landing) < 5.2F && rise < 2.2F && rise > -2.5F;
    };
    return fits(crossing.landing) && fits(crossing.landing + _targetVelocity * FlightTime);
}

/// Zero if it will not get that high.
float StepRunner::TimeToFallTo(float height) const {
    const float speed = _player.verticalSpeed();
    const float pull = _player.multipliers.gravityMultiplier;
    const float fallGravity = _player.CurrentStats().fallGravity * pull;
    const float riseTime = std::max(speed, 0.0F) / (_player.UpGravity * pull);
    const float drop = Feet().y + speed * riseTime / 2 - height;
    if (drop < 0) return 0;
    const float fallSpeed = std::max(-speed, 0.0F);
    return riseTime + (std::sqrt(fallSpeed * fallSpeed + 2 * fallGravity * drop) - fallSpeed) / fallGravity;
}

void StepRunner::SteerInAir(Vec3 target) {
    const float topSpeed = _player.CurrentStats().runningTopSpeed;
    const float timeLeft = TimeToFallTo(target.y + _targetVelocity.y * TimeToFallTo(target.y));
    const Vec3 way = Horizontal(target + _targetVelocity * timeLeft - Feet());
    _input.run = true;

    const bool fallsShort = timeLeft <= 0 || Length(way) > topSpeed * timeLeft + 0.7F;
    if (fallsShort) {
        Move(Normalized(way));
        // For height the second jump comes at the top of the first; for distance, late.
        const bool isLate = timeLeft < 0.2F && _player.verticalSpeed() < 1;
        if (isLate && _player.jumpCounter() < _player.CurrentStats().multiJumps) _input.jump = true;
        return;
    }
    // It aims to be over the spot a little early. Nothing brakes in the air but the stick, so that is never let go.
    const Vec3 wanted = way / std::max(timeLeft - 0.08F, 0.12F);
    Move(Normalized(wanted) * std::clamp(Length(wanted) / topSpeed, 0.05F, 1.0F));
}

void StepRunner::ClimbLadder() {
    _input.climbUp = _player.states->IsCurrentOfType<LadderPlayerState>();
    if (_input.climbUp) return Move(Axis::Forward);
    if (Feet().y > _step.End().y - 1) return WalkTo(_step.End());
    const Vec3 front = _step.Target() + _step.anchor->Forward() * 1.2F;
    const bool isLinedUp = std::abs(Dot(Feet() - front, _step.anchor->Right())) < 0.4F;
    Move(Normalized(Horizontal((isLinedUp ? _step.Target() : front) - Feet())));
}

/// The jump off is away from the pole, so it climbs to the top and round to the side on which the way goes on.
void StepRunner::ClimbPole() {
    constexpr float Aim = 15;  // Degrees.
    const auto& pole = *_player.pole();
    _hasHeldPole = &pole.Object() == _step.anchor.Get();
    const float turn = SignedAngle(Horizontal(Feet() - pole.Object().Position()), pole.Object().Forward(), Axis::Up);
    const bool isAimed = std::abs(turn) < Aim;
    const bool isAtTop = Feet().y + _player.height() > pole.Object().Get<Collider>().GetBounds().max.y - 0.2F;
    _input = {.move = {isAimed ? 0 : -Sign(turn), 0, 1}, .climbUp = true, .jump = isAimed && isAtTop};
}

void StepRunner::Swim(Vec3 target) {
    constexpr float LeapReach = 4;  // Metres.
    Move(Normalized(Horizontal(target - Feet())));
    _input.jump = _step.action != RouteAction::Walk && LevelDistance(Feet(), target) < LeapReach;
}

/// Tries the step in thought, from a standstill, with a body that is fatter for safety.
bool StepRunner::SeesGap() const {
    constexpr float Rest = 0.3F;    // Seconds for which the end must stay safe.
    constexpr float Radius = 0.9F;  // Metres.
    if (!_player.isGrounded() || Length(_player.lateralVelocity()) > 0.5F) return false;
    const auto& stats = _player.CurrentStats();
    const float height = _step.action == RouteAction::Walk ? 1.6F : 5;
    const float frameTime = Time().UnscaledDelta();

    std::vector<Capsule> path;
    Vec3 feet = Feet();
    for (float speed = 0, rested = 0; rested < Rest;) {
        const float left = Distance(feet, _step.Target());
        speed = std::min(speed + stats.acceleration * frameTime, stats.topSpeed * std::min(1.0F, 0.2F + left / 2));
        feet = MoveTowards(feet, _step.Target(), speed * frameTime);
        if (left < ArrivalRadius) rested += frameTime;
        path.push_back({feet + Axis::Up * 0.5F, feet + Axis::Up * height, Radius});
    }
    return _hazards->IsClear(path);
}

}  // namespace Cragspire::Levels
