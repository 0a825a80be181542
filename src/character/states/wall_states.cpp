/*
 * Handles sliding down a wall, hanging from a ledge and climbing onto it. The slide faces away
 * from the wall, while the hang faces it and finds the ledge anew with two probes in each step.
 * The ledge's collider is ignored from the start of the hang, and whichever state ends the hold
 * must make it solid again: a climb does so on its own exit, any other exit through a delayed
 * routine. The platform is kept across the change from hanging to climbing.
 */
#include "character/states/wall_states.h"

#include "character/platforms/platform.h"
#include "character/states/air_states.h"
#include "character/states/ground_states.h"
#include "engine/base/finally.h"

namespace MOSSGATE::StrideKit {
namespace {

void StopIgnoring(const Ref<Player>& player, const Ref<Collider>& ledge) {
    if (player && player->controller && ledge) player->controller->IgnoreCollider(*ledge, false);
}

}  // namespace

void WallDragPlayerState::OnEnter(Player& player) {
    player.ResetAirMoves();
    player.velocity = Vec3(0);
    player.OffsetSkin(m_skinOffset = player.CurrentStats().wallDragSkinOffset);
    // Flattening the normal keeps the body upright on a leaning wall.
    player.FaceDirection(ProjectOnPlane(player.lastWallNormal(), player.Object().Up()), Space::World);
}

void WallDragPlayerState::OnExit(Player& player) {
    player.OffsetSkin(-m_skinOffset);
    if (!player.isGrounded()) player.ExitMovingPlatform();
}

void WallDragPlayerState::OnStep(Player& player) {
    const PlayerStats& stats = player.CurrentStats();
    player.SetVerticalSpeed(player.verticalSpeed() - stats.wallDragGravity * Time().Delta());

    // The body faces away from the wall, so the cast goes backwards to check that the wall is
    // still there.
    if (player.isGrounded() ||
        !player.SphereCast(-player.Object().Forward(), player.radius() + stats.ledgeMaxForwardDistance,
                           stats.wallDragLayers)) {
        player.states->Change<IdlePlayerState>();
    } else if (player.inputs->GetJumpDown()) {
        if (stats.wallJumpLockMovement) player.inputs->LockMovementDirection(0.25F);
        player.DirectionalJump(player.Object().Forward(), stats.wallJumpHeight, stats.wallJumpDistance);
        player.states->Change<FallPlayerState>();
    }
}

void LedgeHangingPlayerState::OnEnter(Player& player) {
    // Must come before the new ledge is ignored: ending the old routine makes its ledge solid,
    // which would undo the new setting if both are the same. It also keeps the old delay from
    // taking away the platform of this hang.
    m_exitPlatformRoutine.Cancel();
    m_keepPlatform = false;
    m_ledge = player.ledge();
    player.velocity = Vec3(0);
    if (m_ledge) player.controller->IgnoreCollider(*m_ledge);
    player.OffsetSkin(m_skinOffset = player.CurrentStats().ledgeHangingSkinOffset);
    player.ResetAirMoves();
}

void LedgeHangingPlayerState::OnExit(Player& player) {
    player.OffsetSkin(-m_skinOffset);
    if (m_keepPlatform) return;
    m_exitPlatformRoutine = player.StartRoutine(ExitPlatformRoutine(player, m_ledge));
    // Without a running routine nothing later would make the ledge solid, so it is done at once.
    if (!m_exitPlatformRoutine.IsRunning()) StopIgnoring(player, m_ledge);
}

// The parameters are taken by value, because the coroutine goes on after the exit that started it
// has returned.
Task<> LedgeHangingPlayerState::ExitPlatformRoutine(Ref<Player> player, Ref<Collider> ledge) {
    constexpr float k_exitPlatformDelay = 0.25F;
    // A guard instead of a last line, so that the ledge also becomes solid when the routine is
    // cancelled during the delay.
    const Finally solidAgain([&] { StopIgnoring(player, ledge); });
    co_await Delay(k_exitPlatformDelay);
    player->ExitMovingPlatform();
}

void LedgeHangingPlayerState::OnStep(Player& player) {
    const PlayerStats& stats = player.CurrentStats();
    const Vec3 up = player.Object().Up();
    const Vec3 forward = player.Object().Forward();
    const Vec3 head = player.position() + up * (player.height() / 2);
    const Vec3 hands = head - up * stats.ledgeSideHeightOffset;
    // Looks down from above and in front of the head. With the head at 2 and a
    // ledgeMaxDownwardDistance of 0.5, the ray starts at 2.5 and reaches one body height down.
    const auto top = player.Raycast(
        head + up * stats.ledgeMaxDownwardDistance + forward * (player.radius() + stats.ledgeMaxForwardDistance), -up,
        player.height(), stats.ledgeHangingLayers);
    // The probe may be wider than the body, so it starts further back: a cast misses a wall that it starts in.
    const float runUp = stats.ledgeSideCollisionRadius;
    const auto side = Shared<Physics>().SphereCast(hands - forward * runUp, stats.ledgeSideCollisionRadius, forward,
                                                   runUp + player.radius() + stats.ledgeSideMaxDistance,
                                                   {.layers = stats.ledgeHangingLayers});
    // Both a top to hold and a wall to face are needed; past this line both hits can be read.
    if (!top || !side) return player.states->Change<FallPlayerState>();

    const Vec3 stick = player.inputs->GetMovementDirection();
    const Vec3 normal = Normalized(ProjectOnPlane(side->normal, up));
    player.FaceDirection(-normal, Space::World);
    Shimmy(player, hands, normal, stick.x);
    player.Object().SetPosition(top->point - up * (player.height() / 2) + normal * (player.radius() + top->distance) -
                                player.center());

    if (player.inputs->GetReleaseLedgeDown()) {
        player.FaceDirection(normal, Space::World);
        player.states->Change<FallPlayerState>();
    } else if (player.inputs->GetJumpDown()) {
        player.Jump(stats.maxJumpHeight);
    } else if (stick.z > 0 && CanClimbOnto(player, *top, forward)) {
        // Changing state runs OnExit, which reads this flag and then leaves platform and ledge to
        // the climb. It is cleared afterwards so that the next exit cleans up as usual.
        m_keepPlatform = true;
        player.states->Change<LedgeClimbingPlayerState>();
        m_keepPlatform = false;
    }
}

void LedgeHangingPlayerState::Shimmy(Player& player, Vec3 hands, Vec3 wallNormal, float stick) {
    const PlayerStats& stats = player.CurrentStats();
    // Probes one radius to the side the stick points to, so the body stops before its centre
    // passes the end of the wall.
    const Vec3 beside = hands + player.Object().Right() * (player.radius() * Sign(stick));
    const bool goesOn =
        player.Raycast(beside, -wallNormal, player.radius() + stats.ledgeSideMaxDistance, stats.ledgeHangingLayers)
            .has_value();
    player.SetLateralVelocity(goesOn ? player.localRight() * (stick * stats.ledgeMovementSpeed) : Vec3(0));
}

bool LedgeHangingPlayerState::CanClimbOnto(Player& player, const RaycastHit& top, Vec3 oldForward) {
    const PlayerStats& stats = player.CurrentStats();
    // The forward from before the turn is used because the top was probed along it. If both
    // directions agree, a radius of 0.4 puts the body 0.2 beyond the hit point, and the contact
    // offset lifts it clear of the surface.
    const Vec3 standing = top.point + player.Object().Up() * (player.height() / 2 + Physics::ContactOffset) +
                          (oldForward - player.Object().Forward() / 2.0F) * player.radius();
    return stats.canClimbLedges && stats.ledgeClimbingLayers.Contains(top.collider->Object().Layer()) &&
           player.FitsIntoPosition(standing);
}

void LedgeClimbingPlayerState::OnEnter(Player& player) {
    player.playerEvents.OnLedgeClimbing.Raise();
    // Made on the first climb and reused by later ones.
    if (!m_skinClimbSlot) m_skinClimbSlot = World::Current().CreateObject("Skin Climb Slot");
    m_skinClimbSlot->SetPositionAndRotation(player.Object().Position(), player.Object().Rotation());
    m_slotCarrier = player.platform();
    // The slot rides on the platform, so the skin attached to it follows a moving ledge while the
    // body makes its own way up.
    if (m_slotCarrier) m_slotCarrier->Attach(*m_skinClimbSlot);
    player.velocity = Vec3(0);
    player.SetSkinParent(*m_skinClimbSlot);
}

void LedgeClimbingPlayerState::OnExit(Player& player) {
    if (m_slotCarrier) m_slotCarrier->Detach(*m_skinClimbSlot);
    // Undoes the ignoring begun by the hang, whose own exit skipped it.
    StopIgnoring(player, player.ledge());
    player.velocity = Vec3(0);
    player.ResetSkinParent();
}

void LedgeClimbingPlayerState::OnStep(Player& player) {
    // Half the time goes up and half forward, so the body clears the edge before it moves over it.
    // With a duration of 1, a height of 2 and a radius of 0.5, it rises at 4 for half a second and
    // then advances 1 at a speed of 2.
    const float half = player.CurrentStats().ledgeClimbingDuration / 2;
    player.velocity = (timeSinceEntered() < half ? player.Object().Up() * player.height()
                                                 : player.Object().Forward() * (2 * player.radius())) /
                      half;
    if (timeSinceEntered() >= 2 * half) player.states->Change<IdlePlayerState>();
}

void LedgeClimbingPlayerState::OnContact(Player& player, Collider& other) {
    player.PushRigidbody(other, player.Object().Forward() * player.CurrentStats().pushForce);
}

}  // namespace MOSSGATE::StrideKit
