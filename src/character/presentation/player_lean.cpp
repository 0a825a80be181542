/*
 * Eases the model's roll in each late update towards the signed angle between the wanted and the
 * actual direction of movement, kept within maxTiltAngle; outside walking, swimming and gliding
 * the goal is 0.
 */
#include "character/presentation/player_lean.h"

#include "character/states/player_states.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void PlayerLean::Describe(Fields& fields) {
    fields.Required("target", target);
    fields("maxTiltAngle", maxTiltAngle);
    fields.Check("maxTiltAngle", maxTiltAngle >= 0, "must not be negative");
    fields("tiltSmoothTime", tiltSmoothTime);
}

void PlayerLean::OnCreate() {
    m_player = Object().Get<Player>();
}

void PlayerLean::LateUpdate() {
    Vec3 angles = EulerAngles(target->LocalRotation());
    // Puts the goal on the near side of the seam at 360: from 350 to a tilt of 10 it becomes 350 +
    // 20 = 370, so the model rolls 20 degrees and not 340 back.
    const float nearestGoal = angles.z + DeltaAngle(angles.z, WantedTilt());
    angles.z = SmoothDamp(angles.z, nearestGoal, m_velocity, tiltSmoothTime, Time().Delta());
    target->SetLocalRotation(Euler(angles));
}

bool PlayerLean::CanLean() const {
    return m_player->states &&
           m_player->states->IsCurrentOfType<WalkPlayerState, SwimPlayerState, GlidingPlayerState>();
}

float PlayerLean::WantedTilt() const {
    if (!CanLean()) return 0;
    const float turn =
        SignedAngle(m_player->inputs->GetMovementCameraDirection(true), m_player->lateralVelocity(), Axis::Up);
    return std::clamp(turn, -maxTiltAngle, maxTiltAngle);
}

}  // namespace MOSSGATE::StrideKit
