/*
 * Turns steering, gravity and slopes into changes of the entity's velocity and rotation. A walking
 * body is handled in its own upright frame, with lateral and vertical speed kept apart, while a
 * flying one changes its whole velocity in world space. Rates are multiplied by the frame time, so
 * those methods expect one call per step.
 */
#include "character/entity/entity.h"
#include "engine/render/cameras/camera.h"

namespace MOSSGATE::StrideKit {
namespace {

/// A stick turned by the camera is a rounding error short of its full length.
constexpr float FullTilt = 0.999F;

bool IsUpright(const SceneObject& object) {
    return object.Rotation().x == 0 && object.Rotation().z == 0;
}

}  // namespace

// Undoes only the tilt, not the heading: for a body that merely faces another way, world and self
// vectors are equal.
Vec3 Entity::ToSelf(Vec3 world) const {
    return IsUpright(Object()) ? world : Inverse(FromTo(Axis::Up, Object().Up())) * world;
}

Vec3 Entity::FromSelf(Vec3 self) const {
    return IsUpright(Object()) ? self : FromTo(Axis::Up, Object().Up()) * self;
}

// The limit is on the square, so speeds below 0.01 read as standing still.
Vec3 Entity::lateralVelocity() const {
    const Vec3 lateral = Horizontal(localVelocity());
    return SqrLength(lateral) < 1e-4F ? Vec3(0) : lateral;
}

void Entity::SetLateralVelocity(Vec3 value) {
    SetLocalVelocity({value.x, verticalSpeed(), value.z});
}

// Also keeps the fall timer, so a second call in one frame with a negative speed in the air counts
// that frame twice.
void Entity::SetVerticalSpeed(float speed) {
    SetLocalVelocity(Horizontal(localVelocity()) + Axis::Up * speed);
    m_fallDuration = !m_isGrounded && speed < 0 ? m_fallDuration + Time().Delta() : 0;
}

const SceneObject& Entity::SteeringCamera() const {
    if (_camera) return *_camera;
    const Camera* main = Camera::Main();
    return main ? main->Object() : Object();
}

// Splits the velocity into a part along the heading, which gains speed, and a sideways part, which
// turning drag wears down.
void Entity::Accelerate(Vec3 direction, float turningDrag, float acceleration, float topSpeed) {
    if (IsZero(direction)) return;
    const bool isFlying = IsFlying();
    const float tilt = Length(direction);
    const Vec3 heading = isFlying ? SteeringCamera().Rotation() * (direction / tilt) : direction / tilt;
    const Vec3 current = isFlying ? velocity : lateralVelocity();
    const float gain = multipliers.accelerationMultiplier * acceleration * Time().Delta();
    const float cap = multipliers.topSpeedMultiplier * topSpeed;

    float speed = Dot(heading, current);
    const Vec3 sideways = MoveTowards(current - heading * speed, Vec3(0),
                                      multipliers.turningDragMultiplier * turningDrag * Time().Delta());
    // On foot a partial tilt lowers the target: with a cap of 10 and a tilt of 0.5, a speed of 8
    // sinks towards 5. At full tilt, speed above the cap is kept.
    if (!isFlying && tilt < FullTilt && speed > cap * tilt) {
        speed = MoveTowards(speed, cap * tilt, gain);
    } else if (const float limit = isFlying || tilt >= FullTilt ? cap : cap * tilt;
               speed < 0 || Length(current) < limit) {
        speed = std::clamp(speed + gain, -cap, limit);
    }

    if (isFlying) {
        velocity = heading * speed + sideways;
    } else {
        SetLateralVelocity(heading * speed + sideways);
    }
}

void Entity::Decelerate(float deceleration) {
    const float loss = multipliers.decelerationMultiplier * deceleration * Time().Delta();
    if (IsFlying()) {
        velocity = MoveTowards(velocity, Vec3(0), loss);
    } else {
        SetLateralVelocity(MoveTowards(lateralVelocity(), Vec3(0), loss));
    }
}

void Entity::Gravity(float gravity) {
    if (!m_isGrounded && !IsFlying())
        SetVerticalSpeed(verticalSpeed() - gravity * multipliers.gravityMultiplier * Time().Delta());
}

void Entity::SlopeFactor(float downwardForce) {
    if (!OnSlopingGround() || IsFlying()) return;
    SetLateralVelocity(lateralVelocity() + localSlopeDirection() * (groundNormal().y * downwardForce * Time().Delta()));
}

// A rising body is left alone, or a jump would be cancelled on its first grounded frame.
void Entity::SnapToGround(float force) {
    if (m_isGrounded && verticalSpeed() <= 0 && !IsFlying()) SetVerticalSpeed(-force);
}

void Entity::FaceDirection(Vec3 direction, Space space) {
    if (!IsZero(direction))
        Object().SetRotation(LookRotation(space == Space::Self ? FromSelf(direction) : direction, Object().Up()));
}

// In flight the direction is ignored: the target becomes the view away from the camera, and the
// allowed degrees add up in m_pendingTurn until they are used.
void Entity::FaceDirection(Vec3 direction, float degreesPerSecond) {
    const float degrees = degreesPerSecond * Time().Delta();
    if (IsFlying()) {
        const Vec3 fromCamera = Object().Position() - SteeringCamera().Position();
        if (!IsZero(fromCamera)) m_pendingTurn = {LookRotation(fromCamera), m_pendingTurn.degrees + degrees};
    } else if (!IsZero(direction)) {
        Object().SetRotation(
            RotateTowards(Object().Rotation(), LookRotation(FromSelf(direction), Object().Up()), degrees));
    }
}

void Entity::ResetRotation() {
    m_pendingTurn.degrees = 0;
    Object().SetRotation(AngleAxis(EulerAngles(Object().Rotation()).y, Axis::Up));
}

}  // namespace MOSSGATE::StrideKit
