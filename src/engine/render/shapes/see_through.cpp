#include "engine/render/shapes/see_through.h"

#include <array>
#include <optional>

#include "engine/content/fields.h"
#include "engine/render/active_list.h"
#include "engine/render/shapes/placed_solid.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/sight_lines.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// A line of sight, with what every point asked about it needs worked out once.
struct Sight {
    Vec3 from;
    Vec3 along;
    float inverseLengthSquared;

    Sight(Vec3 from, Vec3 to)
        : from(from), along(to - from), inverseLengthSquared(1 / std::max(Dot(along, along), 1e-12F)) {}

    bool Passes(Vec3 point, float within) const {
        const Vec3 offset = point - from;
        const Vec3 away = offset - along * Clamp01(Dot(offset, along) * inverseLengthSquared);
        return Dot(away, away) <= within * within;
    }
};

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
    std::array<std::optional<Sight>, 32> sights;
    bool isNear = false;
    for (size_t i = 0; i < std::min(to.size(), sights.size()); ++i) {
        const Sight sight(from, to[i]);
        if (sight.Passes(Object().Position(), _reach + margin)) {
            sights[i] = sight;
            isNear = true;
        }
    }
    if (!isNear) return false;
    KeepShapesCurrent();
    const ShapeIndex& index = Shared<ShapeIndex>();
    for (const ShapeIndex::Tenancy tenancy : _shapes) {
        const Shape& shape = *index.Shapes()[tenancy.slot];
        // The part, grown by the margin, lies within this ball: most parts of one who stands near a line miss it, and
        // are not placed in full.
        const Shape::Extent extent = shape.PlacedExtent();
        const float ball = Length(glm::max(extent.halfSize + margin, Vec3(1e-4F)));
        std::optional<PlacedSolid> placed;
        for (size_t i = 0; i < std::min(to.size(), sights.size()); ++i) {
            if (!sights[i] || !sights[i]->Passes(extent.middle, ball)) continue;
            if (!placed) placed = shape.Placed();
            if (Hides(*placed, from, to[i], margin)) return true;
        }
    }
    return false;
}

}  // namespace Engine
