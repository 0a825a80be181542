/*
 * Runs a character's frame: probe the ground and ceiling, let the state set the velocity, turn to
 * the gravity field, move the capsule, then report contacts and check the rail. Entering or
 * leaving the ground passes through one pair of methods, which raise the events and let go of
 * platforms. The ground's layer and tag switch slope mode and rides on and off. Late update
 * measures the distance moved and makes any pending turn. The casts and overlaps at the end serve
 * these steps and leave the body itself out.
 */
#include "character/entity/entity.h"

#include "character/geometry/game_tags.h"
#include "character/gravity/gravity_field.h"
#include "character/platforms/platform.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {
namespace {

constexpr float GroundReach = 0.1F;   // Metres below the capsule.
constexpr float CeilingReach = 0.1F;  // Metres above it.
constexpr float SlopeModeLimit = 35;  // Degrees.
// The size of the buffer for overlaps, so that one query yields at most this many colliders.
constexpr size_t MaxContacts = 10;

}  // namespace

void EntityEvents::Describe(Fields& fields) {
    fields("OnGroundEnter", OnGroundEnter);
    fields("OnGroundExit", OnGroundExit);
    fields("OnRailsEnter", OnRailsEnter);
    fields("OnRailsExit", OnRailsExit);
}

void Entity::Describe(Fields& fields) {
    fields("entityEvents", entityEvents);
    fields("rotateToGround", rotateToGround);
    fields("minSpeedToFall", minSpeedToFall);
    fields("maxCeilingAngle", maxCeilingAngle);
    fields("manualUpdate", manualUpdate);
    fields("_camera", _camera);
    fields.Operation("Build", this, &Entity::Build);
    fields.Operation("EnterRail", this, &Entity::EnterRail);
}

void Entity::Build() {
    controller = Object().GetOrAdd<EntityController>();
    states = Object().Get<EntityStateManager>();
    // Taken as the full height, from which unsizedPosition works, so the capsule must not be
    // shortened when Build runs.
    m_originalHeight = controller->height;
    m_slopeLayer = LayerNamed("Slope");
    m_platformLayer = LayerNamed("Platform");
    // Comes after the controller is set, because the centre is read from it.
    ForgetLastPosition();
}

void Entity::Update() {
    if (!manualUpdate) EntityUpdate();
}

void Entity::LateUpdate() {
    if (!IsSimulated()) return;
    HandlePosition();
    if (m_pendingTurn.degrees > 0) {
        // The exchange clears the angle as it is read, so each pending turn is made once.
        Object().SetRotation(
            RotateTowards(Object().Rotation(), m_pendingTurn.target, std::exchange(m_pendingTurn.degrees, 0)));
    }
}

void Entity::EntityUpdate() {
    if (!IsSimulated()) return;
    HandleGround();
    HandleCeiling();
    UpdateGroundRotation();
    states->Step();
    UpdateGravityField();
    // The state and the gravity field have settled the velocity by now, and the contacts below are
    // looked for where this move ends.
    controller->Move(velocity * Time().Delta());
    HandleContacts();
    HandleSpline();
    OnUpdate();
}

void Entity::HandleGround() {
    const auto hit = ProbeGround();
    // A body moving away from the surface does not stand on it; otherwise the probe, which reaches
    // below the feet, would catch a jump as it starts. With `rotateToGround` the slope limit is
    // left to HandleGroundFall.
    const bool stands = hit && Dot(velocity, hit->normal) <= 0 &&
                        (rotateToGround || Angle(CurrentWorldUp(), hit->normal) <= controller->slopeLimit);
    if (!stands) return ExitGround();

    // Ground too steep to land on leaves the body airborne, though it would do for a body already
    // standing.
    if (!m_isGrounded && EvaluateLanding(*hit)) EnterGround(*hit);
    if (!m_isGrounded) return;
    m_groundHit = *hit;
    // Goes before the fall check, which relies on the platform and the slope limit that this may
    // change.
    HandlePlatform(*hit->collider);
    HandleGroundFall();
}

std::optional<RaycastHit> Entity::ProbeGround() const {
    const Vec3 down = -Object().Up();
    // Counted from the centre: a capsule 2 m high is probed to 1.1 m, which is 0.1 m below its
    // feet.
    const float reach = height() / 2 + GroundReach;
    // The ray gives the face's true normal. The sphere finds edges too, and keeps hold of what moves or curves away.
    const bool sphereFirst = gravityField || m_platform;
    if (auto hit = sphereFirst ? SphereCast(down, reach) : Raycast(position(), down, reach)) return hit;
    return sphereFirst ? Raycast(position(), down, reach) : SphereCast(down, reach);
}

bool Entity::EvaluateLanding(const RaycastHit& hit) const {
    // Measured from the body's own up, so a body tilted by gravity lands on what is level to it.
    return Angle(hit.normal, Object().Up()) < m_slopingGroundAngle;
}

void Entity::EnterGround(const RaycastHit& hit) {
    m_groundHit = hit;
    m_isGrounded = true;
    entityEvents.OnGroundEnter.Raise();
}

void Entity::HandleGroundFall() {
    // The angle below is taken from the world's up, which says nothing of footing in a gravity
    // field.
    if (!rotateToGround || gravityField || m_platform) return;
    // With a limit of 35 degrees and the default 5 m/s, a body on a 40 degree slope drops off at 3
    // m/s and holds on at 6.
    if (groundAngle() >= controller->slopeLimit && Length(lateralVelocity()) < minSpeedToFall) ExitGround();
}

void Entity::ExitGround() {
    if (!m_isGrounded) return;
    m_isGrounded = false;
    m_lastGroundTime = Time().Now();
    // Drops the downward push that held the body to the ground, so that a fall starts from zero,
    // but keeps the upward speed of a jump.
    SetVerticalSpeed(std::max(verticalSpeed(), 0.0F));
    ExitMovingPlatform();
    entityEvents.OnGroundExit.Raise();
}

bool Entity::OnSlopingGround() {
    if (!m_isGrounded || m_platform) return false;
    const auto hit = Raycast(Object().Position(), -Object().Up(), 2 * height());
    const bool isSloping = hit && hit->collider->Object().Layer() == m_slopeLayer;
    _isSlope |= isSloping;
    return isSloping;
}

void Entity::HandlePlatform(Collider& ground) {
    const int layer = ground.Object().Layer();
    // Switches only on a change, because SetSlopeMode stops the body.
    if ((layer == m_slopeLayer) != _isSlope) SetSlopeMode(!_isSlope);
    if (layer == m_platformLayer || GameTags::IsPlatform(ground)) {
        EnterMovingPlatform(ground);
    } else {
        ExitMovingPlatform();
    }
}

void Entity::SetSlopeMode(bool isSlope) {
    _isSlope = isSlope;
    OnSlopeModeChanged(isSlope);
    // Slope mode allows landing at any angle but limits standing to 35 degrees. Outside it
    // standing has no limit, and landing is held to the default angle.
    controller->slopeLimit = isSlope ? SlopeModeLimit : Infinity;
    m_slopingGroundAngle = isSlope ? Infinity : DefaultLandingAngle;
    if (isSlope) {
        controller->SetCollisionNormal(false);
    } else {
        controller->SetCollisionAdvance(false);
    }
    velocity = Vec3(0);
    m_fallDuration = 0;
}

void Entity::EnterMovingPlatform(Collider& ground) {
    // Staying on the same platform returns here, so the body is not detached and attached again in
    // every frame.
    if (IsFlying() || (m_platform && &m_platform->Object() == &ground.Object())) return;
    if (m_platform) m_platform->Detach(Object());
    m_platform = ground.Object().Find<Platform>();
    if (m_platform) m_platform->Attach(Object());
}

void Entity::ExitMovingPlatform() {
    if (!m_platform) return;
    // Takes away the tilt that the ride gave. Unlike TiltWithVelocity, this leaves the velocity's
    // direction alone.
    AlignUp(CurrentWorldUp());
    m_platform->Detach(Object());
    m_platform = nullptr;
}

void Entity::HandleCeiling() {
    if (verticalSpeed() <= 0) return;
    const auto hit = SphereCast(Object().Up(), height() / 2 + CeilingReach);
    if (!hit || Angle(hit->normal, Axis::Down) >= maxCeilingAngle) return;
    // Listeners are told before the speed is cleared, so they can still see how fast the body
    // rose.
    InvokeContacts(*hit->collider);
    SetVerticalSpeed(0);
}

void Entity::UpdateGroundRotation() {
    if (!m_platform || m_platform->NeedToChangeRotation || gravityField || m_onRails || IsFlying()) return;
    if (!m_isGrounded) {
        // The ground hit may come from the sphere, whose normal at an edge can lean outwards. Only
        // ground straight below lets the body tilt to it.
        TiltWithVelocity(Axis::Up);
    } else if (Raycast(position(), -Object().Up(), height() / 2 + 2 * GroundReach)) {
        TiltWithVelocity(groundNormal());
    }
}

void Entity::UpdateGravityField() {
    if (!gravityField || m_onRails || Time().Now() <= m_lockGravityTime || IsFlying()) return;
    // In the air the pull is taken at step height, near the feet, and on the ground at the centre.
    TiltWithVelocity(-gravityField->GetGravityDirectionFrom(m_isGrounded ? position() : stepPosition()));
}

void Entity::TiltWithVelocity(Vec3 up) {
    // One turn serves both body and velocity, so the speeds along the body's own axes stay as they
    // were.
    const Quat turn = FromTo(Object().Up(), up);
    Object().RotateWorld(turn);
    velocity = turn * velocity;
}

Vec3 Entity::CurrentWorldUp() const {
    return gravityField ? -gravityField->GetGravityDirectionFrom(position()) : Axis::Up;
}

void Entity::HandleContacts() {
    std::array<Collider*, MaxContacts> buffer{};
    // The capsule is grown because it comes to rest a little short of what it touches; at its true
    // size it could miss the floor it stands on.
    for (Collider* other : OverlapEntity(position(), buffer, controller->skinWidth + Physics::ContactOffset)) {
        states->OnContact(*other);
        InvokeContacts(*other);
    }
}

void Entity::InvokeContacts(Collider& other) {
    other.Object().ForEach<IEntityContact>([this](IEntityContact& listener) { listener.OnEntityContact(*this); });
}

Collider* Entity::FindRail() const {
    // Reaches half a body height below the feet. Only the first thing hit is looked at, so
    // anything lying over the rail hides it.
    const auto hit = SphereCast(-Object().Up(), height());
    return hit && hit->collider->Object().HasTag(GameTags::InteractiveRail) ? hit->collider.Get() : nullptr;
}

void Entity::HandleSpline() {
    if (m_onRails && !FindRail()) ExitRail();
}

void Entity::EnterRail() {
    // The exchange returns the old value, so entering again while on a rail raises no second
    // event.
    if (!std::exchange(m_onRails, true)) entityEvents.OnRailsEnter.Raise();
}

void Entity::ExitRail() {
    if (std::exchange(m_onRails, false)) entityEvents.OnRailsExit.Raise();
}

void Entity::HandlePosition() {
    m_positionDelta = Distance(position(), std::exchange(m_lastPosition, position()));
}

void Entity::ForgetLastPosition() {
    m_lastPosition = position();
    m_positionDelta = 0;
}

std::optional<RaycastHit> Entity::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) const {
    return Shared<Physics>().Raycast(origin, direction, distance, Filter(layers));
}

std::optional<RaycastHit> Entity::CapsuleCast(Vec3 direction, float distance, LayerMask layers) const {
    // Starts one radius back and sweeps that much further, so a surface already against the
    // capsule is still met.
    const Vec3 start = position() - direction * radius();
    const Vec3 toTop = Object().Up() * (height() / 2 - radius());
    return Shared<Physics>().CapsuleCast(start + toTop, start - toTop, radius(), direction, radius() + distance,
                                         Filter(layers));
}

std::optional<RaycastHit> Entity::SphereCast(Vec3 direction, float distance, LayerMask layers) const {
    // The sphere's front is a radius ahead of its centre: to reach 1.1 m with a radius of 0.5, the
    // centre travels 0.6.
    return Shared<Physics>().SphereCast(position(), radius(), direction, std::abs(distance - radius()), Filter(layers));
}

std::span<Collider*> Entity::OverlapEntity(Vec3 at, std::span<Collider*> buffer, float skinOffset) const {
    const float grownRadius = radius() + skinOffset;
    // At zero the two ends meet and the capsule becomes a sphere, as when the height is less than
    // twice the radius.
    const Vec3 toTop = Object().Up() * std::max((height() + skinOffset) / 2 - grownRadius, 0.0F);
    return Shared<Physics>().OverlapCapsule(at + toTop, at - toTop, grownRadius, buffer,
                                            Filter(LayerMask::DefaultQueries()));
}

bool Entity::FitsIntoPosition(Vec3 at) const {
    std::array<Collider*, MaxContacts> buffer{};
    // The capsule is shrunk here, so that a floor or wall it would merely touch does not count as
    // in the way.
    return std::ranges::none_of(
        OverlapEntity(at, buffer, -(controller->skinWidth + Physics::ContactOffset)),
        [](const Collider* other) { return other->Object().IsStatic() && !GameTags::IsHazard(*other); });
}

}  // namespace MOSSGATE::StrideKit
