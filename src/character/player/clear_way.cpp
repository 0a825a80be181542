#include "character/player/clear_way.h"

#include "engine/physics/physics.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/solid_shapes.h"

namespace Cragspire::CharacterMovement {
namespace {

constexpr int Samples = 32;  // Along a candidate, for the colliders: casts between them find thin walls.
constexpr int ShapeSamples =
    96;  // For the drawn solids, which are only tested at points; on a flight of 60 m, 0.6 m apart.

bool IsAtFreeEnd(const ClearWay& way, const Scenery& scenery, Vec3 point) {
    return Distance(point, way.from) < scenery.freeEnds || Distance(point, way.to) < scenery.freeEnds;
}

bool Blocks(const Scenery& scenery, Vec3 from, Vec3 to) {
    const QueryFilter filter{.layers = scenery.layers, .ignored = scenery.ignored};
    Physics& physics = Shared<Physics>();
    // A cast that starts inside a solid finds nothing, so the samples are tested for overlap as well.
    std::array<Collider*, 1> buffer{};
    if (!physics.OverlapSphere(to, scenery.clearance, buffer, filter).empty()) return true;
    const Vec3 step = to - from;
    return !IsZero(step) && physics.SphereCast(from, scenery.clearance, Normalized(step), Length(step), filter);
}

bool IsPartOf(const SceneObject& object, const SceneObject* whole) {
    for (const SceneObject* part = &object; part; part = part->Parent()) {
        if (part == whole) return true;
    }
    return false;
}

bool MissesColliders(const ClearWay& way, const Scenery& scenery) {
    for (int i = 0; i < Samples; ++i) {
        const Vec3 a = way.At(static_cast<float>(i) / Samples);
        const Vec3 b = way.At(static_cast<float>(i + 1) / Samples);
        if (Distance(b, way.from) < scenery.freeEnds || Distance(a, way.to) < scenery.freeEnds) continue;
        if (Blocks(scenery, a, b)) return false;
    }
    return true;
}

// Much of the scenery is only drawn, such as the undersides of islands and the towers far off the course, and the
// camera that trails the body must not pass through it either.
bool MissesDrawnSolids(const ClearWay& way, const Scenery& scenery) {
    const Bounds hull = Bounds{way.from, way.from}.Merged({way.bend, way.bend}).Merged({way.to, way.to});
    std::vector<const Shape*> solids = SolidShapesIn(World::Current(), hull.Grown(scenery.clearance));
    std::erase_if(solids, [&](const Shape* solid) { return IsPartOf(solid->Object(), scenery.ignored); });
    for (int i = 0; i <= ShapeSamples; ++i) {
        const Vec3 point = way.At(static_cast<float>(i) / ShapeSamples);
        if (IsAtFreeEnd(way, scenery, point)) continue;
        const Bounds near = Bounds{point, point}.Grown(scenery.clearance);
        for (const Shape* solid : solids) {
            if (solid->WorldBounds().Intersects(near) && Reaches(*solid, point, scenery.clearance)) return false;
        }
    }
    return true;
}

bool IsClear(const ClearWay& way, const Scenery& scenery) {
    return MissesColliders(way, scenery) && MissesDrawnSolids(way, scenery);
}

/// Near enough to a quadratic curve's length to rank candidates.
float RoughLength(const ClearWay& way) {
    return (2 * (Distance(way.from, way.bend) + Distance(way.bend, way.to)) + Distance(way.from, way.to)) / 3;
}

/// The curve's middle lies half as far from the chord's as its bend does.
std::vector<ClearWay> Candidates(Vec3 from, Vec3 to) {
    constexpr std::array Lifts{0.0F, 0.3F, 0.6F, 1.2F};  // Shares of the chord's length.
    constexpr std::array Outs{0.3F, 0.6F, 1.2F};
    constexpr int Directions = 8;
    const Vec3 middle = (from + to) * 0.5F;
    const float length = Distance(from, to);

    std::vector<ClearWay> ways;
    for (const float lift : Lifts) {
        const Vec3 raised = middle + Axis::Up * lift * length;
        ways.push_back({from, raised, to});
        for (const float out : Outs) {
            for (int i = 0; i < Directions; ++i) {
                const Vec3 side = AngleAxis(360.0F * static_cast<float>(i) / Directions, Axis::Up) * Axis::Forward;
                ways.push_back({from, raised + side * out * length, to});
            }
        }
    }
    std::ranges::stable_sort(ways, std::less{}, RoughLength);
    return ways;
}

}  // namespace

Vec3 ClearWay::At(float t) const {
    const float u = Clamp01(t);
    return Lerp(Lerp(from, bend, u), Lerp(bend, to, u), u);
}

ClearWay FindClearWay(Vec3 from, Vec3 to, const Scenery& scenery) {
    for (const ClearWay& way : Candidates(from, to)) {
        if (IsClear(way, scenery)) return way;
    }
    Log::Warning("No clear way from ({:.1f}, {:.1f}, {:.1f}) to ({:.1f}, {:.1f}, {:.1f}): it goes straight", from.x,
                 from.y, from.z, to.x, to.y, to.z);
    return {from, (from + to) * 0.5F, to};
}

}  // namespace Cragspire::CharacterMovement
