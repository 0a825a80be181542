/*
 * Launches a ball on an arc and reacts to balls that enter triggers. The launch is worked out
 * afresh from the current positions, and both the shot and the debug line use that result, so the
 * line shows the flight a shot would take. The first shot stores the scene's gravity, which
 * destruction may put back. The two trigger components share no state with the thrower.
 */
#include "levels/props/ball_games.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/line.h"
#include "engine/ui/text.h"

namespace Cragspire {

void ball::Describe(Fields& fields) {
    fields.Required("ball_", ball_);
    fields.Required("target", target);
    fields("h", h);
    fields("gravity", gravity);
    fields("debugPath", debugPath);
    fields.Operation("Shot", this, &ball::Shot);
}

void ball::OnStart() {
    // A shot made before the start has already stored a gravity and switched the ball's on;
    // switching it off here would undo that.
    if (!_gravityBefore) ball_->Configure().useGravity = false;
}

void ball::Update() {
    if (Shared<InputState>().WasKeyPressed("Space")) Shot();
    if (debugPath) DrawPath();
}

void ball::OnDestroy() {
    // A second ball that was shot later remembers the first one's gravity, which must not come back.
    if (_gravityBefore && *_gravityBefore != Axis::Up * gravity) Shared<Physics>().SetGravity(*_gravityBefore);
}

void ball::Shot() {
    const std::optional<LaunchData> launch = CalculateLaunchData();
    if (!launch) return;
    // Stored on the first shot alone: by the second the scene already has this ball's gravity, and
    // the earlier value would be lost.
    if (!_gravityBefore) _gravityBefore = Shared<Physics>().Gravity();
    Shared<Physics>().SetGravity(Axis::Up * gravity);
    ball_->Configure().useGravity = true;
    ball_->SetVelocity(launch->initialVelocity);
    Log::Info("ss");
}

// Adds the time to rise h to the time to fall from there to the target. With h 25, gravity -18 and
// a level target, each part takes sqrt(50 / 18), about 1.67 s, so the flight lasts 3.33 s and
// starts upwards at sqrt(900) = 30. A target above the top makes the second root NaN, which the
// finite test turns into an empty result.
std::optional<ball::LaunchData> ball::CalculateLaunchData() const {
    const Vec3 way = target->Position() - ball_->Object().Position();
    const float time = std::sqrt(-2 * h / gravity) + std::sqrt(2 * (way.y - h) / gravity);
    if (!std::isfinite(time) || time <= 0) return std::nullopt;
    return LaunchData{Horizontal(way) / time - Axis::Up * (Sign(gravity) * std::sqrt(-2 * gravity * h)), time};
}

void ball::DrawPath() {
    constexpr int Segments = 30;
    const std::optional<LaunchData> launch = CalculateLaunchData();
    Line& line = Object().GetOrAdd<Line>();
    if (!launch) return line.Clear();
    std::array<Vec3, Segments + 1> points;
    for (int i = 0; i <= Segments; ++i) {
        const float time = launch->timeToTarget * static_cast<float>(i) / Segments;
        points[i] =
            ball_->Object().Position() + launch->initialVelocity * time + Axis::Up * (gravity * time * time / 2);
    }
    line.SetWorldSpace(true);
    line.SetColor(Colors::Green);
    line.SetPoints(points);
}

void basket::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields("Bridge", Bridge);
    fields("AudioSource", _audioSource);
}

void basket::OnTriggerEnter(Collider& other) {
    const bool isTarget = Object().HasTag("Target");
    if (!other.Object().HasTag("ball") || !(isTarget || Object().HasTag("Basket"))) return;
    animator->SetBool("play", true);
    if (isTarget && Bridge) Bridge->SetActive(true);
    if (_audioSource) _audioSource->Play();
    Log::Info("goal");
}

void FootballMinigame::Describe(Fields& fields) {
    fields("OnGoal", OnGoal);
    fields.Required("_ball", _ball);
    fields.Required("_ballStartPoint", _ballStartPoint);
    fields.Required("_goalsText", _goalsText);
}

void FootballMinigame::OnTriggerEnter(Collider& other) {
    // Compared by address, so a different ball does not count.
    if (!_ball || &other.Object() != &_ball->Object()) return;
    OnGoal.Raise();
    // Otherwise the ball would carry its speed away from the start point.
    _ball->SetVelocity(Vec3(0));
    _ball->Object().SetPosition(_ballStartPoint->Position());
    _goalsText->Format("{}", ++_goalsCount);
}

}  // namespace Cragspire
