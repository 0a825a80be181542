#include "bots/course/course_guide.h"

#include "bots/brain/bot_states.h"
#include "bots/brain/dead_handler.h"
#include "bots/brain/path_states.h"
#include "bots/core/core_add_ons.h"
#include "bots/jumps/jump_handler.h"

namespace Cragspire::BotSystem {
namespace {

constexpr float StepPatience = 25;  ///< Seconds; the slowest ferry must come sooner.

}  // namespace

void CourseGuide::Construct(Bot& bot) {
    _bot = &bot;
    _stepUpdater = std::make_shared<StepPathUpdater>(bot);
    bot.Broker().Dead.Base.Subscribe(this, [this] { _marker = nullptr; });
    BotSingleUpdater::AddBefore(*this);
}

void CourseGuide::Tick() {
    TargetPoint* marker = _bot->Get<IDestinationPoint>().GetCurrentTargetData().GetTargetPoint();
    if (marker && _marker != marker) BeginStep(*marker);
    if (HasGivenUp()) return GiveUp();

    auto& jumper = _bot->Get<JumpHandler>();
    const bool followsPath = _marker && (!_step || _step->isPlain) && _bot->States().IsIn<MovementState>();
    if (followsPath && !jumper.IsAboutToJump() && NeedsJump(_bot->Get<Player>()))
        jumper.Jump(_bot->Settings().jump, false);
}

void CourseGuide::BeginStep(TargetPoint& marker) {
    const bool wasHandLaid = _marker && !_step;
    _marker = marker;
    _hasLanded = false;
    const bool wasPlain = _step && _step->isPlain;
    _step = marker.Object().Find<CourseStep>();
    _giveUpTime = Time().Now() + StepPatience;
    BotPathUpdaterStateMachine& pathStates = _bot->PathStates();
    if (!_step) {
        if (!wasHandLaid) pathStates.EnterIn<WaypointState>();
    } else if (!_step->isPlain) {
        pathStates.EnterIn<CustomPathState>();
        _stepUpdater->Init(_step->step);
        if (wasPlain) _stepUpdater->LandFirst();
        _bot->InitPathUpdater(_stepUpdater);
    } else if (!pathStates.IsIn<AstarState>()) {
        pathStates.EnterIn<AstarState>();
    }
}

/// It goes, to come back at the landing before, as after a fall; but being stuck is no fall, so it does not bring the
/// bot nearer to being sent back to the player.
void CourseGuide::GiveUp() {
    auto* deaths = _bot->Properties().Find<DeadCountProperty>();
    const int count = deaths ? deaths->Count : 0;
    _bot->Get<DeadHandler>().Kill();
    if (deaths) deaths->Count = count;
}

bool CourseGuide::NeedsJump(const Player& player) {
    constexpr float BlockedPatience = 0.5F;  // Seconds.
    constexpr float CrawlingSpeed = 0.7F;    // Metres a second.
    // On a hand-laid way it may be standing on purpose.
    const bool isBlocked = _step && player.isGrounded() && player.positionDelta() < CrawlingSpeed * Time().Delta();
    _secondsBlocked = isBlocked ? _secondsBlocked + Time().Delta() : 0;
    _hasLanded |= player.isGrounded();
    return player.isGrounded() ? _secondsBlocked > BlockedPatience : _hasLanded && IsFallingShort(player);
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
