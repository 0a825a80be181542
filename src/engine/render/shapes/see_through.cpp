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

// Every frame while it is faded, so that shapes that appear meanwhile, as a new outfit's, fade with the rest.
void SeeThrough::Apply() const {
    Object().ForEachInChildren<Shape>([this](Shape& shape) { shape.SetOpacity(_opacity); });
}

// Each part is placed once for all the lines, and asked only about those that pass within the model's reach.
bool SeeThrough::StandsAcross(Vec3 from, std::span<const Vec3> to, float margin) const {
    uint32_t near = 0;  // A bit for each such line.
    for (size_t i = 0; i < std::min<size_t>(to.size(), 32); ++i) {
        if (DistanceToSegment(Object().Position(), from, to[i]) <= _reach + margin) near |= 1U << i;
    }
    if (near == 0) return false;
    bool across = false;
    Object().ForEachInChildren<Shape>([&](const Shape& shape) {
        if (across) return;
        const PlacedSolid placed = shape.Placed();
        for (size_t i = 0; i < to.size() && !across; ++i)
            across = (near >> i & 1U) && Hides(placed, from, to[i], margin);
    });
    return across;
}

}  // namespace Engine
