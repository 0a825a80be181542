/*
 * Gives `Fields` a key for each tunable of a movement profile, grouped as in the class, and ends
 * with a check on one of them. `Player` reads the values through `CurrentStats()` while moving, so
 * the notes below tell how its code treats them.
 */
#include "character/player/player_stats.h"

namespace MOSSGATE::StrideKit {

// NOLINTNEXTLINE(readability-function-size): a flat list of tunables.
void PlayerStats::Describe(Fields& fields) {
    // Each key repeats its member's spelling, capitals included. Renaming a member alone leaves
    // the key as it was.
    fields("IsLevel12", IsLevel12);
    // `PushRigidbody` multiplies this by a motion of at least 1, so 4 is also the smallest force
    // at that setting.
    fields("pushForce", pushForce);
    fields("snapForce", snapForce);
    fields("rotationSpeed", rotationSpeed);

    fields("gravity", gravity);
    // Used only while `UseForceGravity` is off, and an active super jump puts the player's own
    // `FallGravity` in its place.
    fields("fallGravity", fallGravity);
    fields("UseForceGravity", UseForceGravity);
    // `x` is the pull where the curve gives 0 and `y` where it gives 1. With 40 and 200, a curve
    // value of 0.5 gives 120.
    fields("fallGravityRange", fallGravityRange);
    fields("fallGravityCurve", fallGravityCurve);
    // Seconds of falling until the curve is read at its end. At 0 the end is read from the first
    // frame of the fall.
    fields("timeToMaxFallGravity", timeToMaxFallGravity);
    // Given as a positive number; `Gravity` negates it to compare with the vertical speed.
    fields("gravityTopSpeed", gravityTopSpeed);

    fields("canPickUp", canPickUp);
    fields("canPickUpOnAir", canPickUpOnAir);
    // When off, `MayJump` refuses a jump while something is held, even on the ground or on rails.
    fields("canJumpWhileHolding", canJumpWhileHolding);
    fields("pickDistance", pickDistance);
    fields("throwVelocityMultiplier", throwVelocityMultiplier);

    // Lets `RegularSlopeFactor` apply `slopeDownwardForce`; when off, that method does nothing.
    fields("applySlopeFactor", applySlopeFactor);
    fields("acceleration", acceleration);
    fields("deceleration", deceleration);
    fields("friction", friction);
    // Takes the place of `friction` on sloping ground. At 18 against 28, a player who lets go
    // there takes longer to stop.
    fields("slopeFriction", slopeFriction);
    fields("topSpeed", topSpeed);
    fields("turningDrag", turningDrag);
    // Serves walking and running alike once the body is off the ground; only the top speed still
    // tells them apart.
    fields("airAcceleration", airAcceleration);
    fields("slopeUpwardForce", slopeUpwardForce);
    fields("slopeDownwardForce", slopeDownwardForce);
    fields("runningAcceleration", runningAcceleration);
    // `PlayerAnimator` also divides the lateral speed by this. Raising it from 7.5 to 10 lowers
    // the planar speed shown at 7.5 from 1 to 0.75.
    fields("runningTopSpeed", runningTopSpeed);
    fields("runningTurningDrag", runningTurningDrag);

    // The total with the first jump included. A grounded body may jump whatever the number, so 0
    // does not forbid jumping.
    fields("multiJumps", multiJumps);
    // Counts only while no jump has been made since the counter was last 0. The comparison is
    // strict, so 0 gives no grace at all.
    fields("coyoteJumpThreshold", coyoteJumpThreshold);
    fields("maxJumpHeight", maxJumpHeight);

    fields("crouchHeight", crouchHeight);
    fields("crouchFriction", crouchFriction);
    fields("crawlingAcceleration", crawlingAcceleration);
    fields("crawlingFriction", crawlingFriction);
    fields("crawlingTopSpeed", crawlingTopSpeed);
    // `CrawlingAccelerate` passes this as the turning drag, so it is a loss of sideways speed and
    // not an angle.
    fields("crawlingTurningSpeed", crawlingTurningSpeed);

    fields("canWallDrag", canWallDrag);
    fields("wallJumpLockMovement", wallJumpLockMovement);
    fields("minGroundDistanceToDrag", minGroundDistanceToDrag);
    fields("minWallAngleToDrag", minWallAngleToDrag);
    fields("wallDragLayers", wallDragLayers);
    fields("wallDragSkinOffset", wallDragSkinOffset);
    fields("wallDragGravity", wallDragGravity);
    fields("wallJumpDistance", wallJumpDistance);
    fields("wallJumpHeight", wallJumpHeight);

    fields("canPoleClimb", canPoleClimb);
    fields("poleClimbSkinOffset", poleClimbSkinOffset);
    fields("climbUpSpeed", climbUpSpeed);
    // Stored as a positive number; `ClimbSpeed` adds the minus sign. With 3 up and 8 down, a stick
    // of 0.1 gives 3 and one of -0.1 gives -8.
    fields("climbDownSpeed", climbDownSpeed);
    fields("climbRotationSpeed", climbRotationSpeed);
    fields("poleJumpDistance", poleJumpDistance);
    fields("poleJumpDistanceMultiplier", poleJumpDistanceMultiplier);
    fields("poleJumpHeight", poleJumpHeight);
    fields("ClimbEndCurve", ClimbEndCurve);

    fields("waterMaxVerticalSpeedOnEnter", waterMaxVerticalSpeedOnEnter);
    fields("waterConversion", waterConversion);
    fields("waterRotationSpeed", waterRotationSpeed);
    fields("waterUpwardsForce", waterUpwardsForce);
    fields("waterJumpHeight", waterJumpHeight);
    // `WaterAcceleration` uses this with `swimAcceleration` and `swimTopSpeed`, whether the player
    // runs or not.
    fields("waterTurningDrag", waterTurningDrag);
    fields("swimAcceleration", swimAcceleration);
    fields("swimTopSpeed", swimTopSpeed);
    fields("swimUpwardsAcceleration", swimUpwardsAcceleration);
    fields("swimUpwardsTopSpeed", swimUpwardsTopSpeed);
    fields("swimDownwardsAcceleration", swimDownwardsAcceleration);
    fields("swimDownwardsTopSpeed", swimDownwardsTopSpeed);
    fields("swimDeceleration", swimDeceleration);

    fields("canSpin", canSpin);
    fields("canAirSpin", canAirSpin);
    fields("spinDuration", spinDuration);
    fields("airSpinUpwardForce", airSpinUpwardForce);
    fields("allowedAirSpins", allowedAirSpins);

    fields("hurtUpwardForce", hurtUpwardForce);
    fields("hurtBackwardsForce", hurtBackwardsForce);

    fields("canAirDive", canAirDive);
    fields("applyDiveSlopeFactor", applyDiveSlopeFactor);
    fields("airDiveForwardForce", airDiveForwardForce);
    fields("airDiveFriction", airDiveFriction);
    fields("airDiveSlopeFriction", airDiveSlopeFriction);
    fields("airDiveGroundLeapHeight", airDiveGroundLeapHeight);
    fields("airDiveRotationSpeed", airDiveRotationSpeed);

    fields("canStompAttack", canStompAttack);
    fields("stompDownwardForce", stompDownwardForce);
    fields("stompAirTime", stompAirTime);
    fields("stompGroundTime", stompGroundTime);
    fields("stompGroundLeapHeight", stompGroundLeapHeight);

    fields("canLedgeHang", canLedgeHang);
    fields("ledgeHangingLayers", ledgeHangingLayers);
    fields("ledgeHangingSkinOffset", ledgeHangingSkinOffset);
    fields("ledgeMaxForwardDistance", ledgeMaxForwardDistance);
    fields("ledgeMaxDownwardDistance", ledgeMaxDownwardDistance);
    fields("ledgeSideMaxDistance", ledgeSideMaxDistance);
    fields("ledgeSideHeightOffset", ledgeSideHeightOffset);
    fields("ledgeSideCollisionRadius", ledgeSideCollisionRadius);
    fields("ledgeMovementSpeed", ledgeMovementSpeed);
    fields("canClimbLedges", canClimbLedges);
    fields("ledgeClimbingLayers", ledgeClimbingLayers);
    fields("ledgeClimbingDuration", ledgeClimbingDuration);

    fields("canBackflip", canBackflip);
    fields("backflipLockMovement", backflipLockMovement);
    // `BackflipAcceleration` takes this, the drag and the top speed below in place of the usual
    // air values.
    fields("backflipAirAcceleration", backflipAirAcceleration);
    fields("backflipTurningDrag", backflipTurningDrag);
    fields("backflipTopSpeed", backflipTopSpeed);
    fields("backflipJumpHeight", backflipJumpHeight);
    fields("backflipGravity", backflipGravity);
    fields("backflipBackwardForce", backflipBackwardForce);
    fields("backflipBackwardTurnForce", backflipBackwardTurnForce);

    fields("canGlide", canGlide);
    fields("glidingGravity", glidingGravity);
    fields("glidingMaxFallSpeed", glidingMaxFallSpeed);
    fields("glidingTurningDrag", glidingTurningDrag);

    fields("canAirDash", canAirDash);
    fields("canGroundDash", canGroundDash);
    fields("dashForce", dashForce);
    fields("dashDuration", dashDuration);
    fields("groundDashCoolDown", groundDashCoolDown);
    fields("allowedAirDashes", allowedAirDashes);

    fields("useCustomCollision", useCustomCollision);
    fields("grindRadiusOffset", grindRadiusOffset);
    fields("minGrindInitialSpeed", minGrindInitialSpeed);
    fields("minGrindSpeed", minGrindSpeed);
    fields("grindTopSpeed", grindTopSpeed);
    fields("canGrindBrake", canGrindBrake);
    fields("grindBrakeDeceleration", grindBrakeDeceleration);
    fields("canGrindDash", canGrindDash);
    fields("applyGrindingSlopeFactor", applyGrindingSlopeFactor);
    fields("grindDashCoolDown", grindDashCoolDown);
    fields("grindDashForce", grindDashForce);

    // The condition is worked out at this call, so it has to stay below the line that binds the
    // member. A duration of 0 fails, and so does a negative one.
    fields.Check("ledgeClimbingDuration", ledgeClimbingDuration > 0, "must be above 0");
}

}  // namespace MOSSGATE::StrideKit
