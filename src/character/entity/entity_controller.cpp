#include "character/entity/entity_controller.h"

#include "character/entity/entity.h"
#include "character/geometry/game_tags.h"
#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"

namespace MOSSGATE::StrideKit {
namespace {

constexpr int k_maxCollisionSteps = 3;
constexpr float MaxHorizontalMove = 18;  // Metres in one frame.
/// Degrees. A steeper face is a wall with a rounding error, and must not hold up a falling body.
constexpr float SteepestFloor = 89.5F;

bool StopsVerticalMove(float slope, float slopeLimit) {
    return slope <= slopeLimit && (slope < SteepestFloor || slope > 180 - SteepestFloor);
}

}  // namespace

void EntityController::Describe(Fields& fields) {
    fields("stepOffset", stepOffset);
    fields("skinWidth", skinWidth);
    fields("center", center);
    fields("radius", radius);
    fields("height", height);
    fields("collisionLayer", collisionLayer);
    fields.Check("skinWidth", skinWidth > 0, "must be above 0");
    fields.Check("radius", radius > skinWidth, "must be above the skin width");
}

void EntityController::InitializeColliders() {
    if (m_collider) return;
    m_collider = Object().GetOrAdd<CapsuleCollider>();
    m_collider->SetTrigger(true);
    Object().GetOrAdd<Rigidbody>().SetKinematic(true);
    _characterController = Object().GetOrAdd<CharacterMover>();
    _characterController->SetEnabled(false);
    m_entity = Object().Find<Entity>();
    RefreshCollider();
}

void EntityController::OnEnable() {
    m_collider->SetEnabled(!_characterController->IsEnabled());
}

void EntityController::OnDisable() {
    if (m_collider) m_collider->SetEnabled(false);
}

CapsuleCollider& EntityController::collider() {
    InitializeColliders();
    return *m_collider;
}

void EntityController::Resize(float newHeight) {
    center.y += (newHeight - height) / 2;
    height = newHeight;
    RefreshCollider();
}

void EntityController::RefreshCollider() {
    collider().SetRadius(radius - skinWidth);
    m_collider->SetHeight(height - skinWidth);
    m_collider->SetCenter(center);
    _characterController->SetRadius(radius);
    _characterController->SetHeight(height);
    _characterController->SetCenter(center);
    // With a wider gap to the floor the body would touch no spring, belt or panel.
    _characterController->SetSkinWidth(skinWidth);
}

void EntityController::IgnoreCollider(Collider& other, bool ignore) {
    std::erase_if(m_ignoredColliders, [&](const Ref<Collider>& listed) { return !listed || listed == &other; });
    if (ignore) m_ignoredColliders.emplace_back(other);
}

bool EntityController::IsIgnored(const Collider* other) const {
    return std::ranges::find(m_ignoredColliders, other, &Ref<Collider>::Get) != m_ignoredColliders.end();
}

void EntityController::SetCollisionNormal(bool force) {
    if (force || !_wasForcedCollisionState) SetMode(true);
    if (force) _wasForcedCollisionState = true;
}

void EntityController::SetCollisionAdvance(bool force) {
    if (force) _wasForcedCollisionState = false;
    if (!_wasForcedCollisionState) SetMode(false);
}

void EntityController::SetMode(bool isNormal) {
    handleCollision = isNormal;
    collider().SetEnabled(isNormal);
    _characterController->SetRadius(radius);
    _characterController->SetEnabled(!isNormal);
}

void EntityController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return;
    if (handleCollision) {
        MoveByOwnSweeps(motion);
    } else if (_characterController->IsEnabled()) {
        _characterController->Move(motion);
    } else {
        Object().Translate(motion);  // A state has taken the collision upon itself.
    }

    const Quat rotation = Object().Rotation();
    const bool mayTilt = m_entity && (m_entity->IsFlying() || m_entity->gravityField);
    if (!mayTilt && (rotation.x != 0 || rotation.z != 0))
        Object().SetRotation(AngleAxis(EulerAngles(rotation).y, Axis::Up));
}

void EntityController::MoveByOwnSweeps(Vec3 motion) {
    const Vec3 start = Object().Position();
    const Vec3 vertical = Project(motion, Object().Up());
    Vec3 position = MoveAndSlide(start, motion - vertical, Pass::Horizontal);
    position = HandlePenetration(MoveAndSlide(position, vertical, Pass::Vertical));

    const Vec3 sideways = Horizontal(position - start);
    position += ClampLength(sideways, MaxHorizontalMove) - sideways;
    if (position != start) Object().SetPosition(position);
}

Vec3 EntityController::MoveAndSlide(Vec3 position, Vec3 motion, Pass pass) const {
    const Vec3 up = Object().Up();
    const Vec3 toCenter = Object().Rotation() * center;
    const Vec3 toTop = capsuleOffset();
    const float step = height > 2 * radius ? stepOffset : 0;
    const Vec3 toBottom = (pass == Pass::Horizontal ? up * step : Vec3(0)) - toTop;
    // Casts miss what they start in, so each starts behind the body. On the way down that must be above whatever the
    // horizontal pass has stepped over, or a thin body sinks through steps and slopes.
    const bool isDescent = pass == Pass::Vertical && Dot(motion, up) < 0;
    const float runUp = isDescent ? std::max(radius, step + 2 * skinWidth) : radius;

    for (int i = 0; i < k_maxCollisionSteps && !IsZero(motion); ++i) {
        const float length = Length(motion);
        const Vec3 direction = motion / length;
        const Vec3 start = position + toCenter - direction * runUp;
        const auto hit = SweepTest(start, start + toTop, start + toBottom, direction, runUp + length + skinWidth);
        if (!hit || IsIgnored(hit->collider.Get())) return position + motion;

        const Vec3 travel = direction * (hit->distance - skinWidth - runUp);
        const float slope = Angle(up, hit->normal);
        position += travel;
        if (pass == Pass::Vertical && StopsVerticalMove(slope, slopeLimit)) break;
        motion = ProjectOnPlane(motion - travel, hit->normal);
        if (pass == Pass::Horizontal && slope >= slopeLimit) motion = ProjectOnPlane(motion, up);
    }
    return position;
}

std::optional<RaycastHit> EntityController::SweepTest(Vec3 position, Vec3 top, Vec3 bottom, Vec3 direction,
                                                      float distance) const {
    auto& physics = Shared<Physics>();
    if (auto hit = physics.CapsuleCast(top, bottom, radius, direction, distance, Filter())) return hit;
    // The capsule may start inside the wall that it heads for; its centre does not.
    return physics.Raycast(position, direction, distance, Filter());
}

Vec3 EntityController::HandlePenetration(Vec3 position) const {
    std::array<Collider*, 128> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    const Quat rotation = Object().Rotation();
    const Vec3 middle = position + rotation * center;
    // Each push is measured after those before it: measured alike, two walls that the body is wedged between would
    // undo each other's, and the body would shake in them.
    Vec3 pushed{0};
    for (const Collider* other : Shared<Physics>().OverlapCapsule(middle + capsuleOffset(), middle - capsuleOffset(),
                                                                  radius, buffer, Filter())) {
        if (IsIgnored(other)) continue;
        const auto push = Physics::ComputePenetration(*m_collider, Object().Position() + pushed, rotation, *other);
        if (!push) continue;
        // A platform that runs into the body scoops it up instead of shoving it off the course.
        pushed += GameTags::IsPlatform(*other) ? Object().Up() * (height / 2) : push->direction * push->depth;
    }
    return position + pushed;
}

}  // namespace MOSSGATE::StrideKit
