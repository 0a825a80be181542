/*
 * Turns the answers of `inputs` and the numbers of `CurrentStats()` into changes of a player's
 * velocity: steering, friction, gravity, jumps and shoves against other bodies. Each method
 * fetches the profile anew, so a change of profile counts from the next call. A counted jump
 * raises `m_jumpCounter` and hands over to its `Bot` twin, which leaves the counter alone, and
 * `MayJump` reads that counter to decide on the next jump.
 */
#include "character/player/player.h"
#include "character/states/air_states.h"
#include "engine/physics/rigidbody.h"

namespace MOSSGATE::StrideKit {

// A flying body turns the stick by the camera itself.
Vec3 Player::InputDirection() const {
    return IsNoclip ? inputs->GetMovementDirection() : inputs->GetMovementCameraDirection(true);
}

void Player::Accelerate(Vec3 direction) {
    const PlayerStats& profile = CurrentStats();
    const bool runs = inputs->GetRun();
    const float groundAcceleration = runs ? profile.runningAcceleration : profile.acceleration;
    const float topSpeed = runs ? profile.runningTopSpeed : profile.topSpeed;
    // Running changes the drag and the acceleration on the ground only. In the air a runner gets
    // `turningDrag` and `airAcceleration` but keeps the running top speed.
    Accelerate(direction, isGrounded() && runs ? profile.runningTurningDrag : profile.turningDrag,
               isGrounded() ? groundAcceleration : profile.airAcceleration, topSpeed);
    // Cuts the excess at once instead of letting drag wear it down: at a top speed of 6, a lateral
    // speed of 10 becomes 6 in this call.
    if (inputs->GetRunUp() && !IsClampDisabled) SetLateralVelocity(ClampLength(lateralVelocity(), topSpeed));
}

void Player::WaterAcceleration(Vec3 direction) {
    const PlayerStats& profile = CurrentStats();
    Accelerate(direction, profile.waterTurningDrag, profile.swimAcceleration, profile.swimTopSpeed);
}

void Player::CrawlingAccelerate(Vec3 direction) {
    const PlayerStats& profile = CurrentStats();
    Accelerate(direction, profile.crawlingTurningSpeed, profile.crawlingAcceleration, profile.crawlingTopSpeed);
}

void Player::BackflipAcceleration() {
    const PlayerStats& profile = CurrentStats();
    Accelerate(InputDirection(), profile.backflipTurningDrag, profile.backflipAirAcceleration,
               profile.backflipTopSpeed);
}

void Player::Friction() {
    Decelerate(OnSlopingGround() ? CurrentStats().slopeFriction : CurrentStats().friction);
}

void Player::RegularSlopeFactor() {
    if (CurrentStats().applySlopeFactor) SlopeFactor(CurrentStats().slopeDownwardForce);
}

void Player::Gravity() {
    const float speed = verticalSpeed();
    const float terminalSpeed = CurrentStats().gravityTopSpeed;
    // Must come before the early return, or a landing would leave the old fall's clock running and
    // the next fall would start with a strong pull.
    if (isGrounded() || speed > 0) m_fallStart.reset();
    // A body already falling faster than the limit is left alone; the clamp below would slow it
    // from -60 to -50.
    if (isGrounded() || IsNoclip || speed <= -terminalSpeed) return;
    const float gravity = speed > 0 ? UpGravity : FallingGravity();
    SetVerticalSpeed(std::max(speed - gravity * multipliers.gravityMultiplier * Time().Delta(), -terminalSpeed));
}

float Player::FallingGravity() {
    const PlayerStats& profile = CurrentStats();
    if (!profile.UseForceGravity)
        return _superJumpBonus && _superJumpBonus->IsSuperJumpActive() ? FallGravity : profile.fallGravity;

    if (!m_fallStart) m_fallStart = Time().Now();
    const auto fallTime = static_cast<float>(Time().Now() - *m_fallStart);
    // A `timeToMaxFallGravity` of 0 fails the comparison, so nothing is divided by it and progress
    // is 1.
    const float progress = fallTime < profile.timeToMaxFallGravity ? fallTime / profile.timeToMaxFallGravity : 1;
    return Lerp(profile.fallGravityRange.x, profile.fallGravityRange.y, profile.fallGravityCurve.Evaluate(progress));
}

void Player::Fall() {
    if (!isGrounded()) states->Change<FallPlayerState>();
}

bool Player::MayJump() const {
    const PlayerStats& profile = CurrentStats();
    if (IsNoclip || (holding() && !profile.canJumpWhileHolding)) return false;
    // With `multiJumps` at 2, a count of 1 allows another jump and a count of 2 does not. Whoever
    // drops off an edge with a count of 0 has only the coyote time.
    const bool hasAnother = m_jumpCounter > 0 && m_jumpCounter < profile.multiJumps;
    const bool hasJustLeft = m_jumpCounter == 0 && Time().Now() < lastGroundTime() + profile.coyoteJumpThreshold;
    return isGrounded() || onRails() || hasAnother || hasJustLeft;
}

void Player::Jump() {
    // `GetJumpDown` uses the press up, so it is asked last; a press made just before landing stays
    // buffered until a jump is allowed.
    if (!MayJump() || !inputs->GetJumpDown()) return;
    Jump(JumpHeight);
    if (m_jumpCounter >= 2) OnSecondJump.Raise();
}

void Player::Jump(float speed) {
    ++m_jumpCounter;
    BotJump(speed);
}

void Player::BotJump(float speed) {
    SetVerticalSpeed(speed);
    states->Change<FallPlayerState>();
    playerEvents.OnJump.Raise();
}

void Player::DirectionalJump(Vec3 direction, float height, float distance) {
    ++m_jumpCounter;
    BotDirectionalJump(direction, height, distance);
}

void Player::BotDirectionalJump(Vec3 direction, float /*height*/, float distance) {
    // Replaces the whole velocity, so upward speed comes only from `direction`.
    velocity = direction * distance;
    playerEvents.OnJump.Raise();
}

void Player::PushRigidbody(Collider& other, Vec3 motion) {
    Rigidbody* body = other.AttachedBody();
    // Bodies whose centre lies below the step position are not pushed.
    if (!body || body->IsKinematic() || Dot(stepPosition() - other.GetBounds().Center(), Object().Up()) > 0) return;
    body->AddForceAtPosition(Normalized(motion) * (std::max(Length(motion), 1.0F) * CurrentStats().pushForce),
                             other.ClosestPoint(position()));
}

}  // namespace MOSSGATE::StrideKit
