#include "engine/render/shapes/see_through.h"

#include "engine/content/fields.h"
#include "engine/render/active_list.h"
#include "engine/render/shapes/placed_solid.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/sight_lines.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float t = Clamp01(Dot(point - from, along) / std::max(Dot(along, along), 1e-12F));
    return Distance(point, from + along * t);
}

}  // namespace

void SeeThrough::Describe(Fields& fields) {
    fields("faintest", _faintest);
    fields("fadeTime", _fadeTime);
    fields("linger", _linger);
    fields("reach", _reach);
    fields.Check("faintest", _faintest >= 0 && _faintest <= 1, "must be from 0 to 1");
    fields.Check("fadeTime", _fadeTime > 0, "must be above 0");
}

void SeeThrough::OnEnable() {
    Shared<ActiveList<SeeThrough>>().Add(*this);
}

// A model that goes away and comes back, as a climber does on a respawn, comes back whole.
void SeeThrough::OnDisable() {
    Shared<ActiveList<SeeThrough>>().Remove(*this);
    _askedAt = -Infinity;
    _isGathered = false;
    if (std::exchange(_opacity, 1.0F) < 1) Apply();
}

void SeeThrough::Fade() {
    _askedAt = Time().UnscaledNow();
}

void SeeThrough::LateUpdate() {
    const bool isAsked = Time().UnscaledNow() - _askedAt <= _linger;
    const float wanted = isAsked ? _faintest : 1;
    if (_opacity == 1 && wanted == 1) return;
    const float step = Time().UnscaledDelta() * (1 - _faintest) / _fadeTime;
    _opacity = wanted < _opacity ? std::max(wanted, _opacity - step) : std::min(wanted, _opacity + step);
    Apply();
}

// Every frame while it is faded, so that shapes that appear meanwhile, as a new outfit's, fade with the rest. Once
// whole, the whole model is walked, so that a shape disabled while it was faded does not come back faded.
void SeeThrough::Apply() const {
    if (_opacity == 1) {
        Object().ForEachInChildren<Shape>([](Shape& shape) { shape.SetOpacity(1); });
        return;
    }
    KeepShapesCurrent();
    const ShapeIndex& index = Shared<ShapeIndex>();
    for (const ShapeIndex::Tenancy tenancy : _shapes) index.Shapes()[tenancy.slot]->SetOpacity(_opacity);
}

void SeeThrough::KeepShapesCurrent() const {
    const ShapeIndex& index = Shared<ShapeIndex>();
    const uint64_t reparentings = World::Current().Reparentings();
    bool isCurrent = _isGathered && reparentings == _reparentings &&
                     std::ranges::all_of(_shapes, [&](ShapeIndex::Tenancy tenancy) { return index.Holds(tenancy); });
    bool hasNewShape = false;
    const bool areAdditionsKnown = index.ForEachAddedSince(
        _additions, [&](const Shape& shape) { hasNewShape = hasNewShape || shape.Object().IsBelow(Object()); });
    isCurrent = isCurrent && areAdditionsKnown && !hasNewShape;
    _additions = index.Additions();
    if (isCurrent) return;
    _shapes.clear();
    Object().ForEachInChildren<Shape>([&](const Shape& shape) {
        if (shape.IsActiveAndEnabled()) _shapes.push_back(index.TenancyOf(shape));
    });
    _reparentings = reparentings;
    _isGathered = true;
}

// Each part is placed once for all the lines, and asked only about those that pass within the model's reach.
bool SeeThrough::StandsAcross(Vec3 from, std::span<const Vec3> to, float margin) const {
    uint32_t near = 0;  // A bit for each such line.
    for (size_t i = 0; i < std::min<size_t>(to.size(), 32); ++i) {
        if (DistanceToSegment(Object().Position(), from, to[i]) <= _reach + margin) near |= 1U << i;
    }
    if (near == 0) return false;
    KeepShapesCurrent();
    const ShapeIndex& index = Shared<ShapeIndex>();
    for (const ShapeIndex::Tenancy tenancy : _shapes) {
        const PlacedSolid placed = index.Shapes()[tenancy.slot]->Placed();
        // The part, grown by the margin, lies within this ball: most parts of one who stands near a line miss it.
        const float ball = Length(glm::max(placed.halfSize + margin, Vec3(1e-4F)));
        for (size_t i = 0; i < to.size(); ++i) {
            if ((near >> i & 1U) && DistanceToSegment(placed.position, from, to[i]) <= ball &&
                Hides(placed, from, to[i], margin))
                return true;
        }
    }
    return false;
}

}  // namespace Engine
