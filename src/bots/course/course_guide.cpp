#include "bots/course/course_guide.h"

#include "bots/brain/bot_states.h"
#include "bots/brain/dead_handler.h"
#include "bots/brain/path_states.h"
#include "bots/jumps/jump_handler.h"

namespace Cragspire::BotSystem {
namespace {

constexpr float StepPatience = 25;  ///< Seconds; the slowest ferry must come sooner.

}  // namespace

void CourseGuide::Construct(Bot& bot) {
    _bot = &bot;
    _stepUpdater = std::make_shared<StepPathUpdater>(bot);
    bot.Broker().Dead.Base.Subscribe(this, [this] {
        _marker = nullptr;
        SetRiding(false);
    });
    BotSingleUpdater::AddBefore(*this);
}

void CourseGuide::Tick() {
    TargetPoint* marker = _bot->Get<IDestinationPoint>().GetCurrentTargetData().GetTargetPoint();
    if (marker && _marker != marker) {
        BeginStep(*marker);
    } else if (_marker && IsCaughtByRide()) {
        TakeStep(false);
    }
    if (HasGivenUp()) return GiveUp();

    auto& jumper = _bot->Get<JumpHandler>();
    // A ride holds it by the edge at times, where a jump would take it into the gap.
    const bool isOnItsWay = !_step || (_step->ride ? IsSteered() : _step->isPlain);
    const bool followsPath = _marker && isOnItsWay && _bot->States().IsIn<MovementState>();
    if (followsPath && !jumper.IsAboutToJump() && NeedsJump(_bot->Get<Player>()))
        jumper.Jump(_bot->Settings().jump, false);
}

void CourseGuide::BeginStep(TargetPoint& marker) {
    const bool wasSteeredByZones = _marker && IsSteeredByZones();
    const bool wasRiding = _marker && _step && _step->ride;
    _marker = marker;
    _hasLanded = false;
    const bool wasPlain = _step && _step->isPlain;
    _step = marker.Object().Find<CourseStep>();
    _giveUpTime = Time().Now() + StepPatience;
    SetRiding(_step && _step->ride);
    if (!IsSteeredByZones()) {
        TakeStep(wasPlain);
    } else if (_step && !wasRiding) {
        // The ride takes it from here, whether or not it comes through the zone.
        _step->ride->Take(*_bot);
    } else if (!wasSteeredByZones) {
        _bot->PathStates().EnterIn<WaypointState>();
    }
}

void CourseGuide::SetRiding(bool isRiding) {
    if (std::exchange(_isRiding, isRiding) == isRiding) return;
    auto& behaviour = _bot->Get<BotBehaviour>();
    if (!isRiding) return behaviour.OverrideDefault();
    behaviour.OverrideCommands(rideCommands);
    // One that is leaving stays where it stopped.
    if (!_bot->ControlFlags.IsLeaved) behaviour.ForceCurrentCommand();
}

void CourseGuide::TakeStep(bool landFirst) {
    BotPathUpdaterStateMachine& pathStates = _bot->PathStates();
    if (!_step->isPlain) {
        pathStates.EnterIn<CustomPathState>();
        _stepUpdater->Init(_step->step);
        if (landFirst) _stepUpdater->LandFirst();
        _bot->InitPathUpdater(_stepUpdater);
    } else if (!pathStates.IsIn<AstarState>()) {
        pathStates.EnterIn<AstarState>();
    }
}

/// The zone of a ride next to the step's end takes over every bot that comes in, also one not yet there.
bool CourseGuide::IsCaughtByRide() const {
    if (IsSteeredByZones()) return false;
    return _step->isPlain ? !_bot->PathStates().IsIn<AstarState>() : _bot->GetPathUpdater() != _stepUpdater;
}

/// It goes, to come back at the landing before, as after a fall.
void CourseGuide::GiveUp() {
    _bot->Get<DeadHandler>().Kill(DeathCause::GaveUp);
}

void CourseGuideSpawnerOption::Describe(Fields& fields) {
    fields.Required("_rideCommands", _rideCommands);
}

bool CourseGuide::NeedsJump(const Player& player) {
    constexpr float BlockedPatience = 0.5F;  // Seconds.
    constexpr float CrawlingSpeed = 0.7F;    // Metres a second.
    // Where zones steer it may be standing on purpose.
    const bool isBlocked =
        !IsSteeredByZones() && player.isGrounded() && player.positionDelta() < CrawlingSpeed * Time().Delta();
    _secondsBlocked = isBlocked ? _secondsBlocked + Time().Delta() : 0;
    _hasLanded |= player.isGrounded();
    return player.isGrounded() ? _secondsBlocked > BlockedPatience : _hasLanded && IsFallingShort(player);
}

bool CourseGuide::IsSteered() const {
    return SqrLength(_bot->Get<BotInput>().MovementDirection) > 0;
}

/// It is about to sink below the floor that it aims for, and that is not under it.
bool CourseGuide::IsFallingShort(const Player& player) const {
    constexpr float Margin = 1;         // Metres above and below that floor.
    constexpr float LookAhead = 0.06F;  // Seconds.
    if (player.verticalSpeed() > 0 || player.jumpCounter() >= player.CurrentStats().multiJumps) return false;
    const float floor = _marker->Object().Position().y;
    const float feet = player.position().y - player.height() / 2;
    // One that has run off an edge must jump at once.
    const bool hasJumped = player.jumpCounter() > 0;
    if (hasJumped && feet > floor + Margin) return false;
    const Vec3 ahead = player.position() + player.lateralVelocity() * LookAhead;
    const float depth = hasJumped ? ahead.y - (floor - Margin) : player.height() / 2 + Margin;
    return depth <= 0 || !player.Raycast(ahead, Axis::Down, depth);
}

}  // namespace Cragspire::BotSystem
