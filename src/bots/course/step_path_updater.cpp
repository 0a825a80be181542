#include "bots/course/step_path_updater.h"

#include "bots/jumps/jump_handler.h"

namespace Cragspire::BotSystem {
namespace {

constexpr Vec2 PatienceRange{3, 6};  ///< Seconds.

}  // namespace

void StepPathUpdater::Init(const Levels::RouteStep& step) {
    _step = step;
    _runner.reset();
    _isWaitingForGap = step.isTimed;
    _wasBlocked = _isLanding = false;
    _patienceEnd = Time().Now() + Rng().Range(PatienceRange);
}

bool StepPathUpdater::CanMove() {
    auto& player = _bot.Get<Player>();
    _isLanding = _isLanding && !player.isGrounded();
    _isWaitingForGap = _isWaitingForGap && !SeesGap();
    if (_isLanding || _isWaitingForGap) return false;

    // The runner compares each frame with the one before, so it starts afresh after the bot has idled.
    if (std::exchange(_lastFrame, Time().Frame()) != Time().Frame() - 1 || !_runner) _runner.emplace(_step, player);
    const std::optional<Levels::StepInput> input = _runner->Tick();
    if (!input) {
        _bot.Get<IDestinationPoint>().NextData();
        return false;
    }
    auto& jumper = _bot.Get<JumpHandler>();
    if (!jumper.IsAboutToJump() && WantsJump(player, *input)) jumper.Jump(_bot.Settings().jump, false);
    _direction = input->move;
    if (input->climbUp) return true;
    // A bot's stick is all or nothing, so it walks slowly by letting go.
    const float pace = Length(input->move);
    return pace > 0 && (!player.isGrounded() || pace > 0.9F ||
                        Length(player.lateralVelocity()) < pace * player.CurrentStats().topSpeed);
}

/// Like a hasty player, it sets off as soon as a hazard has left its way, and in the end whatever is there.
bool StepPathUpdater::SeesGap() {
    constexpr float Radius = 0.7F;
    const Vec3 lift = Axis::Up * (Radius + 0.1F);
    Collider* found[1];
    const bool isBlocked =
        !Shared<Physics>()
             .OverlapCapsule(BotPosition() + lift, _step.Target() + lift, Radius, found, Levels::Hazards())
             .empty();
    return (std::exchange(_wasBlocked, isBlocked) && !isBlocked) || Time().Now() >= _patienceEnd;
}

bool StepPathUpdater::WantsJump(const Player& player, const Levels::StepInput& input) const {
    constexpr float SecondJumpReach = 5.5F;  // Metres; a bot does not sprint.
    if (player.isGrounded()) return input.jump || (_step.isTimed && IsHazardAtFeet());
    if (!input.jump) return false;
    // Far from the target it rather comes down on the floor below, and takes a new run-up.
    return Length(Horizontal(_step.Target() - player.position())) < SecondJumpReach ||
           !player.Raycast(player.position(), Axis::Down, SecondJumpReach);
}

bool StepPathUpdater::IsHazardAtFeet() const {
    constexpr float Reach = 1.7F;  // Metres.
    Collider* found[1];
    const auto near = Shared<Physics>().OverlapSphere(BotPosition(), Reach, found, Levels::Hazards());
    return !near.empty() && near[0]->GetBounds().max.y < BotPosition().y + 2;
}

}  // namespace Cragspire::BotSystem
