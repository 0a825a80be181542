/*
 * Tries to attach the player to ladders, poles, ledges and walls. Each grab first tests the
 * profile or flags, the hands and mostly the vertical speed, then the geometry, and returns with
 * nothing changed if a test fails. On success it stores what was grabbed before changing the
 * state, so that the new state can read it. LedgeGrab and WallDrag share DetectingLedge, one to
 * find a ledge and the other to rule it out.
 */
#include "character/climbing/ladder.h"
#include "character/player/player.h"
#include "character/states/player_states.h"

namespace MOSSGATE::StrideKit {

void Player::GrabLadder(Collider& other) {
    if (!other.Object().HasTag(GameTags::Ladder) || !CanLadgeClimbing || holding()) return;
    auto* found = other.Object().Find<Cragspire::Ladder>();
    if (!found) return;
    m_ladder = found;
    m_isClimbing = true;
    states->Change<Cragspire::LadderPlayerState>();
}

void Player::GrabPole(Collider& other) {
    // Refused while rising; a vertical speed of exactly 0 will do.
    if (!other.Object().HasTag(GameTags::Pole) || !CurrentStats().canPoleClimb || verticalSpeed() > 0 || holding())
        return;
    auto* found = other.Object().Find<Pole>();
    if (!found) return;
    m_pole = found;
    states->Change<PoleClimbingPlayerState>();
}

std::optional<RaycastHit> Player::DetectingLedge(float forwardDistance, float downwardDistance) const {
    const Vec3 up = Object().Up();
    const Vec3 forward = Object().Forward();
    // The last frame's movement widens the search, or a fast fall would skip the ledge.
    const float margin = Physics::ContactOffset + positionDelta();
    const float rise = margin + height() / 2;
    const float reach = radius() + forwardDistance;
    const Vec3 head = position() + up * rise;

    // Looks down from above the head. With a height of 2, a margin of 0.1 and a downward distance
    // of 0.2, the ray starts 1.1 above the body's position and is 0.3 long, so it finds tops
    // between 1.1 and 0.8.
    auto top = Raycast(head + forward * reach, -up, margin + downwardDistance, CurrentStats().ledgeHangingLayers);
    // A ledge does not count if something stands in front of the head at that height or hangs over
    // the body. These two rays are not limited to the ledge layers.
    if (top && (Raycast(head, forward, reach) || Raycast(position() + forward * (reach * 0.01F), up, rise)))
        return std::nullopt;
    return top;
}

void Player::LedgeGrab() {
    constexpr float Level = 0.1F;  // Degrees, for rounding errors.
    const PlayerStats& profile = CurrentStats();
    if (!profile.canLedgeHang || verticalSpeed() >= 0 || holding() || IsNoclip) return;
    const auto top = DetectingLedge(profile.ledgeMaxForwardDistance, profile.ledgeMaxDownwardDistance);
    // The top must be level, and the hanging state must exist before the body is moved and stopped
    // for it.
    if (!top || Angle(top->normal, Object().Up()) > Level || !states->ContainsStateOfType<LedgeHangingPlayerState>())
        return;
    // A rounded top is level at a single point, so the angle test alone would let it through.
    if (const ColliderKind kind = top->collider->Kind(); kind == ColliderKind::Capsule || kind == ColliderKind::Sphere)
        return;

    m_ledge = top->collider;
    velocity = Vec3(0);
    // Steps back by the reach of the ledge ray and down by half the height, which brings the head
    // level with the ledge: for a ledge at 3 and a height of 2, the body's middle goes to 2.
    Object().SetPosition(top->point - Object().Forward() * (radius() + profile.ledgeMaxForwardDistance) -
                         Object().Up() * (height() / 2) - center());
    HandlePlatform(*m_ledge);
    states->Change<LedgeHangingPlayerState>();
    playerEvents.OnLedgeGrabbed.Raise();
}

void Player::WallDrag() {
    const PlayerStats& profile = CurrentStats();
    if (holding() || !profile.canWallDrag || verticalSpeed() > 0 || IsNoclip) return;
    const float reach = radius() + profile.ledgeMaxForwardDistance;
    const auto wall = SphereCast(Object().Forward(), reach, profile.wallDragLayers);
    // An upright wall has its normal at 90 degrees to up, a 45-degree slope at 45; with a minimum
    // of 80 the slope is refused.
    if (!wall || Angle(Object().Up(), wall->normal) < profile.minWallAngleToDrag) return;
    // No drag where a ledge is within reach or the ground is too near below the feet.
    if (DetectingLedge(reach, height()) || SphereCast(-Object().Up(), height() / 2 + profile.minGroundDistanceToDrag))
        return;

    HandlePlatform(*wall->collider);
    m_lastWallNormal = wall->normal;
    states->Change<WallDragPlayerState>();
}

}  // namespace MOSSGATE::StrideKit
