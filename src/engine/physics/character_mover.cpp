#include "engine/physics/character_mover.h"

#include "engine/content/fields.h"
#include "engine/physics/geometry/sweep.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int MaxSlides = 4;
constexpr float ShortestMove = 1e-6F;

/// One move of a capsule, worked out before its object is touched.
class CapsuleWalk {
public:
    CapsuleWalk(Physics& physics, const QueryFilter& filter, const ConvexShape& shape, float skin, float slopeLimit)
        : _physics(&physics), _filter(filter), _shape(shape), _skin(skin), _flatEnough(std::cos(Radians(slopeLimit))) {}

    Vec3 Center() const { return _shape.center; }
    CharacterMover::Touches Touches() const { return _touches; }
    bool MetSteepGround() const { return _metSteepGround; }
    /// The height of the edge on which it has come to rest, if it has.
    float EdgeHeight() const { return _edgeHeight; }

    /// Leaves whatever has moved into the capsule, which casts would not see.
    void Recover() {
        std::array<Collider*, 16> buffer{};
        ConvexShape padded = _shape;
        padded.radius += _skin / 2;
        for (const Collider* other : _physics->Overlap(padded, buffer, _filter)) {
            if (const auto push = Penetrate(padded, other->GetShape())) padded.center += push->direction * push->depth;
        }
        _shape.center = padded.center;
    }

    /// Rises by up to `height`, and tells by how much.
    float Lift(float height) {
        const float before = _shape.center.y;
        Vec3 motion = Axis::Up * height;
        Advance(motion);
        return _shape.center.y - before;
    }

    void SlideSideways(Vec3 motion) {
        const Vec3 wanted = motion;
        for (int i = 0; i < MaxSlides; ++i) {
            const auto hit = Advance(motion);
            if (!hit) return;
            const bool wall = hit->normal.y < _flatEnough;
            _touches.sides |= wall;
            motion = ProjectOnPlane(motion, wall ? Normalized(Horizontal(hit->normal)) : hit->normal);
            if (Dot(motion, wanted) <= 0) return;  // In a corner it would shake to and fro.
        }
    }

    void SlideVertically(float height) {
        Vec3 motion = Axis::Up * height;
        for (int i = 0; i < MaxSlides; ++i) {
            const auto hit = Advance(motion);
            if (!hit) return;
            const bool stops = height > 0 ? -hit->normal.y >= _flatEnough : CanStandOn(*hit);
            if (stops) {
                if (height < 0 && hit->normal.y < _flatEnough) _edgeHeight = hit->point.y;
                (height > 0 ? _touches.above : _touches.below) = true;
                return;
            }
            _metSteepGround |= height < 0;
            motion = ProjectOnPlane(motion, hit->normal);
        }
    }

private:
    /// Goes as far as it can, and leaves the rest in `motion`.
    std::optional<RaycastHit> Advance(Vec3& motion) {
        const float length = Length(motion);
        if (length < ShortestMove) return std::nullopt;
        const Vec3 direction = motion / length;
        const Capsule capsule = _shape.AsCapsule();
        auto hit = _physics->CapsuleCast(capsule.from, capsule.to, capsule.radius, direction, length + _skin, _filter);
        const float closing = hit ? std::max(-Dot(direction, hit->normal), 0.1F) : 1;
        const float travel = hit ? std::clamp(hit->distance - _skin / closing, 0.0F, length) : length;
        _shape.center += direction * travel;
        motion = direction * (length - travel);
        return hit;
    }

    /// On the edge of a step the capsule's own normal is steep, so the face beside the edge decides.
    bool CanStandOn(const RaycastHit& hit) const {
        constexpr float SlipsOffEdge = 0.35F;  // The cosine of about 70 degrees.
        if (hit.normal.y >= _flatEnough) return true;
        if (hit.normal.y < SlipsOffEdge) return false;
        const Vec3 above = hit.point + Axis::Up * 0.1F - Normalized(Horizontal(hit.normal)) * 0.01F;
        const auto face = Sweep({above, above, 0}, Axis::Down, 0.2F, hit.collider->GetShape());
        return face && face->normal.y >= _flatEnough;
    }

    Physics* _physics;
    QueryFilter _filter;
    ConvexShape _shape;
    float _skin;
    float _flatEnough;  ///< The least y of a walkable normal.
    CharacterMover::Touches _touches;
    bool _metSteepGround = false;
    float _edgeHeight = -Infinity;
};

}  // namespace

void CharacterMover::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields("height", _height);
    fields("stepOffset", _stepOffset);
    fields("slopeLimit", _slopeLimit);
    fields("skinWidth", _skinWidth);
    fields.Check("skinWidth", _skinWidth > 0, "must be above 0");
}

CharacterMover::Touches CharacterMover::Move(Vec3 motion) {
    if (Serial() == 0) return {};
    auto& physics = Shared<Physics>();
    const QueryFilter filter{.layers = physics.LayersTouching(Object().Layer()), .ignored = &Object()};
    ConvexShape upright = GetShape();
    upright.axes = glm::mat3(1);
    CapsuleWalk start(physics, filter, upright, _skinWidth, _slopeLimit);
    start.Recover();
    if (motion.y > 0) start.SlideVertically(motion.y);

    const auto walkWithStep = [&](float step) {
        CapsuleWalk walk = start;
        const float lifted = walk.Lift(step);
        walk.SlideSideways(Horizontal(motion));
        walk.SlideVertically(std::min(motion.y, 0.0F) - lifted);
        return walk;
    };
    const bool mayStep = motion.y <= 0 && !IsZero(Horizontal(motion));
    CapsuleWalk walk = walkWithStep(mayStep ? _stepOffset : 0);
    // Stepping anew in every frame would climb any slope, and the round foot would ride up onto too high an edge.
    const float highestEdge = upright.GetBounds().min.y + _stepOffset;
    if (mayStep && (walk.MetSteepGround() || walk.EdgeHeight() > highestEdge)) walk = walkWithStep(0);

    Object().SetPosition(Object().Position() + walk.Center() - upright.center);
    return walk.Touches();
}

}  // namespace Engine
