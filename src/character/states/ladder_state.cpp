/*
 * Carries the player along a ladder, using points at the head, knees and feet to tell when an end
 * is reached. Entering either vaults over the top at once or fixes the body to the ladder and
 * notes where it took hold. Each step sets the climbing speed and then chooses between jumping
 * off, stepping off at the ground and climbing on. While there is a ladder, the ways off share one
 * helper that jumps, changes to walking and then resets the ladder.
 */
#include "character/states/ladder_state.h"

#include "character/climbing/ladder.h"
#include "character/states/ground_states.h"

namespace Cragspire {
namespace {

/// How much harder than a jump off the ladder the pushes over its top and off the ground are.
constexpr float EndPush = 1.5F;

/// A point of the body, `share` of its height above its centre.
Vec3 PointOfBody(const Player& player, float share) {
    // For a height of 1.8, a share of 0.5 lies 0.9 above the centre and a share of -1/3 lies 0.6
    // below it.
    return player.position() + Axis::Up * (player.height() * share);
}
Vec3 HeadPoint(const Player& player) {
    return PointOfBody(player, 0.5F);
}
Vec3 KneePoint(const Player& player) {
    return PointOfBody(player, -1 / 3.0F);
}
/// Well below the soles, so that they clear the deck when it passes the top.
Vec3 FeetPoint(const Player& player) {
    return PointOfBody(player, -1);
}

void SnapToLadder(Player& player, const Ladder& ladder) {
    const float half = player.height() / 2;
    player.Object().SetPosition(ladder.ClampPointToPoleHeight(player.position(), half + player.center().y, half,
                                                              player.radius() + player.controller->skinWidth));
}

void PushOffLadder(Player& player, Vec3 direction, float strength = 1) {
    player.DirectionalJump(direction, player.CurrentStats().poleJumpHeight,
                           player.CurrentStats().poleJumpDistance * strength);
    player.states->Change<WalkPlayerState>();
    player.ResetLadder();
}

/// The wings' factor, which eases off so that the climb does not overshoot the top.
float ClimbSpeedMultiplier(Player& player, const Ladder& ladder) {
    if (!player.CurrentStats().IsLevel12) return 1;
    RuntimeStatsHolder& wings = player.RuntimeStats;
    const float distance = ladder.MaxPoint().y - player.Object().Position().y;
    // Farther from the top than this, the multiplier stored earlier is returned unchanged.
    if (const float high = wings.MaxClimbSpeedMultiplier; high > distance) {
        const float low = std::max(high / 10, 1.0F);
        // With high 5, low is 1, and a distance of 3 gives t = 0.5. When high is 1 both ends are
        // equal, and the fixed 0.5 avoids an empty range.
        const float t = high == low ? 0.5F : InverseLerp(low, high, distance);
        wings.CurrentClimbSpeedMultiplier = Lerp(low, high, player.CurrentStats().ClimbEndCurve.Evaluate(t));
    }
    return wings.CurrentClimbSpeedMultiplier;
}

}  // namespace

void LadderPlayerState::OnEnter(Player& player) {
    constexpr float VaultSpeed = 1.1F;  // Times the top speed.
    const Ladder* ladder = player.ladder();
    if (!ladder) return;
    const bool isBehind = !ladder->IsInFront(player.position());
    if (isBehind && ladder->IsMaxPoint(HeadPoint(player)) &&
        Length(player.lateralVelocity()) >= VaultSpeed * player.CurrentStats().topSpeed) {
        // Returns before the skin is shifted. The exit sets the offset back to zero, so no old
        // shift is undone twice.
        return PushOffLadder(player, ladder->Object().Forward() + Axis::Up * 2.0F);
    }

    if (isBehind) SnapToLadder(player, *ladder);
    // From behind, the body counts as already off the ground; from the front it must first leave
    // the ground it stands on.
    _isCurrentGrounded = isBehind;
    // Read before the second snap, which is the first to clamp a body in front, so that a hold
    // above the top is still noticed.
    _isMaxPoint = ladder->IsMaxPoint(FeetPoint(player));
    SnapToLadder(player, *ladder);
    player.ResetAirMoves();
    player.velocity = Vec3(0);
    ladder->RotateToPole(player.Object());
    player.OffsetSkin(m_skinOffset = player.CurrentStats().poleClimbSkinOffset);
}

void LadderPlayerState::OnStep(Player& player) {
    const Ladder* ladder = player.ladder();
    if (!ladder) return player.states->Change<WalkPlayerState>();
    const PlayerStats& stats = player.CurrentStats();
    const Vec3 outwards = ladder->Object().Forward();
    const float speed = stats.ClimbSpeed(player.inputs->GetMovementDirection().z);
    player.SetVerticalSpeed(speed == 0 ? 0 : speed * ClimbSpeedMultiplier(player, *ladder));

    if (player.inputs->GetJumpDown()) {
        player.FaceDirection(outwards);
        PushOffLadder(player, outwards, stats.IsLevel12 ? stats.poleJumpDistanceMultiplier : 1);
    } else if (_isCurrentGrounded && player.isGrounded() && !ladder->IsMaxPoint(HeadPoint(player))) {
        PushOffLadder(player, outwards, EndPush);
    } else {
        // Once true it stays true, so the floor where a climb begins does not end it, but a later
        // return to the floor does.
        _isCurrentGrounded |= !player.isGrounded();
        ladder->RotateToPole(player.Object());
        player.FaceDirection(-outwards);
        LeaveAtEnds(player, *ladder);
    }
}

void LadderPlayerState::LeaveAtEnds(Player& player, const Ladder& ladder) {
    if (!_isMaxPoint && ladder.IsMaxPoint(FeetPoint(player)))
        PushOffLadder(player, -ladder.Object().Forward(), EndPush);
    // The knee point is two thirds of a height above the feet point, so the feet have also left
    // the top when this clears, and climbing down does not set off the test above.
    if (!ladder.IsMaxPoint(KneePoint(player))) _isMaxPoint = false;
    if (ladder.IsLowPoint(KneePoint(player))) PushOffLadder(player, ladder.Object().Forward());
}

}  // namespace Cragspire
