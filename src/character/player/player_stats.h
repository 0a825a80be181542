#pragma once

#include "character/entity/entity_stats.h"

namespace MOSSGATE::StrideKit {

/// How a character moves. Lengths are metres and times seconds. A jump's "height" is the speed at which it starts,
/// and gravities, frictions and drags are accelerations.
class PlayerStats : public EntityStats {
public:
    void Describe(Fields& fields) override;

    /// Up a pole or a ladder, or negative down it. Any push of the stick gives the full speed.
    float ClimbSpeed(float stick) const { return stick > 0 ? climbUpSpeed : (stick < 0 ? -climbDownSpeed : 0); }

    // General.
    bool IsLevel12 = false;     ///< The ladder level's: wings speed up the climb, and the jump off is longer.
    float pushForce = 4;        ///< Newtons for each metre a second.
    float snapForce = 15;       ///< A speed; too low and the body skips down slopes.
    float rotationSpeed = 970;  ///< Degrees a second.

    // Gravity.
    float gravity = 38;  ///< While rising.
    float fallGravity = 60;
    bool UseForceGravity = false;  ///< Falling gravity grows along the curve instead.
    Vec2 fallGravityRange{40, 200};
    Curve fallGravityCurve;
    float timeToMaxFallGravity = 0;
    float gravityTopSpeed = 50;  ///< The fastest fall.

    // Carrying.
    bool canPickUp = true;
    bool canPickUpOnAir = false;
    bool canJumpWhileHolding = true;
    float pickDistance = 0.5F;
    float throwVelocityMultiplier = 1.5F;

    // Walking and running.
    bool applySlopeFactor = true;  ///< Switched at run time, on entering and leaving slopes.
    float acceleration = 13;
    float deceleration = 28;
    float friction = 28;  ///< With the stick let go.
    float slopeFriction = 18;
    float topSpeed = 6;
    float turningDrag = 28;  ///< How fast sideways speed is lost.
    float airAcceleration = 32;
    float slopeUpwardForce = 25;
    float slopeDownwardForce = 28;
    float runningAcceleration = 16;
    float runningTopSpeed = 7.5F;
    float runningTurningDrag = 14;

    // Jumping.
    int multiJumps = 1;                 ///< 2 is a double jump.
    float coyoteJumpThreshold = 0.15F;  ///< Seconds after leaving the ground in which a jump still counts.
    float maxJumpHeight = 17;

    // Crouching and crawling.
    float crouchHeight = 1;
    float crouchFriction = 10;
    float crawlingAcceleration = 8;
    float crawlingFriction = 32;
    float crawlingTopSpeed = 2.5F;
    float crawlingTurningSpeed = 3;

    // Sliding down walls.
    bool canWallDrag = true;
    bool wallJumpLockMovement = true;
    float minGroundDistanceToDrag = 0.5F;
    float minWallAngleToDrag = 60;  ///< Degrees.
    LayerMask wallDragLayers;
    Vec3 wallDragSkinOffset{0};
    float wallDragGravity = 12;
    float wallJumpDistance = 8;  ///< The speed of the jump off, which is level.
    float wallJumpHeight = 15;

    // Poles and ladders.
    bool canPoleClimb = true;
    Vec3 poleClimbSkinOffset{0};
    float climbUpSpeed = 3;
    float climbDownSpeed = 8;
    float climbRotationSpeed = 2;  ///< A speed round the pole.
    float poleJumpDistance = 8;    ///< The speed of the jump off, which is level.
    float poleJumpDistanceMultiplier = 10;
    float poleJumpHeight = 15;
    Curve ClimbEndCurve;  ///< How the wings slow down: 0 at the top of the ladder.

    // Swimming.
    float waterMaxVerticalSpeedOnEnter = 20;
    float waterConversion = 0.35F;   ///< The share of the speed that is kept on entering.
    float waterRotationSpeed = 360;  ///< Degrees a second.
    float waterUpwardsForce = 8;
    float waterJumpHeight = 15;
    float waterTurningDrag = 2.5F;
    float swimAcceleration = 4;
    float swimTopSpeed = 4;
    float swimUpwardsAcceleration = 6;
    float swimUpwardsTopSpeed = 10;
    float swimDownwardsAcceleration = 6;
    float swimDownwardsTopSpeed = 10;
    float swimDeceleration = 3;

    // Spinning.
    bool canSpin = true;
    bool canAirSpin = true;
    float spinDuration = 0.5F;
    float airSpinUpwardForce = 10;
    int allowedAirSpins = 1;

    // Being hurt.
    float hurtUpwardForce = 10;
    float hurtBackwardsForce = 5;

    // Diving through the air.
    bool canAirDive = true;
    bool applyDiveSlopeFactor = true;
    float airDiveForwardForce = 16;  ///< A speed.
    float airDiveFriction = 32;
    float airDiveSlopeFriction = 12;
    float airDiveGroundLeapHeight = 10;
    float airDiveRotationSpeed = 45;  ///< Degrees a second.

    // Stomping.
    bool canStompAttack = true;
    float stompDownwardForce = 20;  ///< The speed gained in every frame.
    float stompAirTime = 0.8F;
    float stompGroundTime = 0.5F;
    float stompGroundLeapHeight = 10;

    // Ledges.
    bool canLedgeHang = true;
    LayerMask ledgeHangingLayers;
    Vec3 ledgeHangingSkinOffset{0};
    float ledgeMaxForwardDistance = 0.25F;
    float ledgeMaxDownwardDistance = 0.25F;
    float ledgeSideMaxDistance = 0.5F;
    float ledgeSideHeightOffset = 0.15F;
    float ledgeSideCollisionRadius = 0.25F;
    float ledgeMovementSpeed = 1.5F;
    bool canClimbLedges = true;
    LayerMask ledgeClimbingLayers;
    float ledgeClimbingDuration = 1;

    // Backflips.
    bool canBackflip = true;
    bool backflipLockMovement = true;
    float backflipAirAcceleration = 12;
    float backflipTurningDrag = 2.5F;
    float backflipTopSpeed = 7.5F;
    float backflipJumpHeight = 23;
    float backflipGravity = 35;
    float backflipBackwardForce = 4;
    float backflipBackwardTurnForce = 8;

    // Gliding.
    bool canGlide = true;
    float glidingGravity = 10;
    float glidingMaxFallSpeed = 2;
    float glidingTurningDrag = 8;

    // Dashing.
    bool canAirDash = true;
    bool canGroundDash = true;
    float dashForce = 25;  ///< A speed.
    float dashDuration = 0.3F;
    float groundDashCoolDown = 0.5F;
    float allowedAirDashes = 1;

    // Rails.
    bool useCustomCollision = true;
    float grindRadiusOffset = 0.26F;
    float minGrindInitialSpeed = 10;
    float minGrindSpeed = 5;
    float grindTopSpeed = 25;
    bool canGrindBrake = true;
    float grindBrakeDeceleration = 10;
    bool canGrindDash = true;
    bool applyGrindingSlopeFactor = true;
    float grindDashCoolDown = 0.5F;
    float grindDashForce = 25;
};

/// Profile 0 is the normal one, 1 the flying carpet's and 2 the speed power-up's.
class PlayerStatsManager : public EntityStatsManager<PlayerStats> {};

/// What the ladder level's wings multiply the climbing speed by.
struct RuntimeStatsHolder {
    float CurrentClimbSpeedMultiplier = 0;
    float MaxClimbSpeedMultiplier = 0;
};

}  // namespace MOSSGATE::StrideKit
