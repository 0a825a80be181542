/*
 * Moves a platform in a straight line to the current waypoint and asks the `WaypointManager` for
 * the next one on arrival. Riders are given the same shift straight away, without the stored pose
 * of the base class, so turning does not reach them. The manager's change event is passed on as
 * `OnPlatformStopped`.
 */
#include "character/platforms/moving_platform.h"

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"

namespace MOSSGATE::StrideKit {

void MovingPlatform::Describe(Fields& fields) {
    Platform::Describe(fields);
    fields("speed", speed);
    fields("rotateToWaypoint", rotateToWaypoint);
    fields("rotationMode", rotationMode);
    fields("lookAtSpeed", lookAtSpeed);
    fields("OnPlatformStopped", OnPlatformStopped);
}

void MovingPlatform::OnCreate() {
    Platform::OnCreate();
    Object().SetLayer(LayerNamed("Platform"));
    if (auto* body = Object().Find<Rigidbody>()) body->SetKinematic(true);
    m_waypoints = waypoints();
    m_waypoints->OnWaypointChanged.Subscribe(this, [this] { OnPlatformStopped.Raise(); });
}

void MovingPlatform::PlatformUpdate() {
    constexpr float k_minDistance = 0.001F;
    const Vec3 last = Object().Position();
    const Vec3 target = m_waypoints->current().Position();
    // The step stops at the target: at 3 metres a second a frame of 0.02 seconds covers 0.06, but
    // no more than what is left.
    const Vec3 next = MoveTowards(last, target, speed * Time().Delta());
    if (next != last) {
        Object().SetPosition(next);
        ForEachRider([&](SceneObject& rider) { rider.Translate(next - last); });
    }

    const float distance = Distance(next, target);
    if (rotateToWaypoint) HandleRotation(distance);
    // This is repeated each frame while the platform stands at the waypoint; the manager drops the
    // calls made during a wait.
    if (distance <= k_minDistance) m_waypoints->Next();
}

void MovingPlatform::HandleRotation(float distance) {
    const SceneObject& from = m_waypoints->previous();
    const SceneObject& to = m_waypoints->current();
    if (rotationMode == RotationMode::LookAt) {
        // It turns at a fixed rate to the waypoint's own rotation, not to face its position.
        Object().SetRotation(RotateTowards(Object().Rotation(), to.Rotation(), lookAtSpeed * Time().Delta()));
    } else {
        const float leg = Distance(from.Position(), to.Position());
        // With 4 of 10 metres left the blend is at 0.6. A leg of no length, as before the first
        // change when both ends are the first waypoint, takes the target's rotation and avoids
        // dividing by zero.
        Object().SetRotation(leg > 0 ? Nlerp(from.Rotation(), to.Rotation(), 1 - distance / leg) : to.Rotation());
    }
}

}  // namespace MOSSGATE::StrideKit
