/*
 * Measures the gap between two convex solids, and the push that parts them when they overlap. A
 * capsule is carried into the shape's own space, where boxes and segments are solved directly and
 * hulls try their faces before the general search; two polyhedral cores go to that search in world
 * space. The distance is found between cores, and radii come off afterwards. A zero normal means
 * that the cores meet, which sends `Penetrate` on to test separating axes.
 */
#include "engine/physics/geometry/separation.h"

#include "engine/physics/geometry/gjk.h"

namespace Engine {
namespace {

/// Metres; cores nearer than this give no reliable direction.
constexpr float CoresTouch = 1e-5F;

/// Solved exactly, so that the offset from a face has no sideways part at all.
NearestPair NearestToBox(Vec3 from, Vec3 to, Vec3 extents) {
    const Vec3 along = to - from;
    const auto pairAt = [&](float t) {
        const Vec3 point = from + along * t;
        return NearestPair{point, glm::clamp(point, -extents, extents)};
    };
    // The slope of the squared distance rises along the segment, and is linear between the planes of the faces.
    const auto slopeAt = [&](float t) { return Dot(pairAt(t).Offset(), along); };
    // The minimum is bracketed by a falling slope at `low` and a rising one at `high`. A segment
    // of no length has slope zero and returns here.
    float low = 0;
    float lowSlope = slopeAt(low);
    if (lowSlope >= 0) return pairAt(low);
    float high = 1;
    float highSlope = slopeAt(high);
    if (highSlope <= 0) return pairAt(high);

    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const float plane : {-extents[axis], extents[axis]}) {
            const float t = (plane - from[axis]) / along[axis];
            if (t <= low || t >= high) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // With extents of 1, a segment from (0, 4, 0) to (4, 0, 0) narrows to t = 0.25 and 0.75 with
    // slopes -8 and 8, so t = 0.5: the point (2, 2, 0) beside (1, 1, 0). `lowSlope` stays below
    // zero and `highSlope` does not, so the divisor cannot vanish.
    return pairAt(low + (high - low) * lowSlope / (lowSlope - highSlope));
}

// Cores 0.8 apart with radii 0.5 and 0.2 leave a gap of 0.1. When cores touch, the gap is minus
// both radii and the point stays on the shape's core.
Separation FromCores(const NearestPair& cores, float probeRadius, float shapeRadius) {
    const float distance = Length(cores.Offset());
    const Vec3 normal = distance > CoresTouch ? cores.Offset() / distance : Vec3(0);
    const float gap = (distance > CoresTouch ? distance : 0) - probeRadius - shapeRadius;
    return {gap, cores.onShape + normal * shapeRadius, normal};
}

/// The common case of an end that hovers over a face: cheaper than the general search, with the face's own normal.
std::optional<Separation> SeparateFromFace(const Capsule& probe, const Hull& hull) {
    const Hull::Face* best = nullptr;
    // Starting here skips faces that the segment touches or crosses. Height is linear along the
    // segment, so its lower end decides.
    float height = CoresTouch;
    for (const Hull::Face& face : hull.faces) {
        const float lowest = std::min(face.HeightOf(probe.from), face.HeightOf(probe.to));
        if (lowest > height) height = lowest, best = &face;
    }
    if (!best) return std::nullopt;
    const Vec3 end = best->HeightOf(probe.from) <= best->HeightOf(probe.to) ? probe.from : probe.to;
    const Vec3 foot = end - best->normal * height;
    // The foot is on the hull only if it lies behind the other faces too; past an edge the general
    // search must answer.
    for (const Hull::Face& face : hull.faces) {
        if (&face != best && face.HeightOf(foot) > 0) return std::nullopt;
    }
    return Separation{height - probe.radius, foot, best->normal};
}

Separation SeparateLocally(const Capsule& probe, const ConvexShape& shape) {
    // A segment is a box with no thickness.
    if (shape.core != ConvexShape::Core::Hull) {
        return FromCores(NearestToBox(probe.from, probe.to, shape.extents), probe.radius, shape.radius);
    }
    if (const auto overFace = SeparateFromFace(probe, *shape.hull)) return *overFace;
    // With the default centre and axes, `Support` answers in the hull's own space, where the probe
    // already is.
    const ConvexShape atOrigin{.core = shape.core, .hull = shape.hull};
    const auto endTowards = [&](Vec3 way) { return Dot(probe.to - probe.from, way) > 0 ? probe.to : probe.from; };
    return FromCores(NearestPoints(endTowards, [&](Vec3 way) { return atOrigin.Support(way); }), probe.radius, 0);
}

template <class Visit>
void ForEachEdge(const ConvexShape& shape, Visit visit) {
    if (shape.core == ConvexShape::Core::Hull) {
        for (const Vec3& edge : shape.hull->edges) visit(shape.axes * glm::normalize(edge));
    } else {
        for (int axis = 0; axis < 3; ++axis) visit(shape.axes[axis]);
    }
}

template <class Visit>
void ForEachNormal(const ConvexShape& shape, Visit visit) {
    if (shape.core != ConvexShape::Core::Hull) return ForEachEdge(shape, visit);
    for (const Hull::Face& face : shape.hull->faces) visit(shape.axes * face.normal);
}

/// Two polyhedra part soonest along a face's normal or across an edge of each.
Penetration PenetrateCores(const ConvexShape& probe, const ConvexShape& shape) {
    Penetration best{Axis::Up, Infinity};
    const auto tryAxis = [&](Vec3 axis) {
        if (IsZero(axis)) return;
        for (const Vec3& way : {axis, -axis}) {
            // How far the probe must move along `way` to clear the shape: a top at 0.5 and a
            // probe's bottom at 0.4 give 0.1 upwards.
            const float depth = Dot(shape.Support(way) - probe.Support(-way), way);
            // The margin lets an earlier axis win a near tie, so face normals go before edge
            // pairs.
            if (depth < best.depth - CoresTouch) best = {way, depth};
        }
    };
    ForEachNormal(shape, tryAxis);
    ForEachNormal(probe, tryAxis);
    ForEachEdge(probe, [&](Vec3 a) { ForEachEdge(shape, [&](Vec3 b) { tryAxis(Normalized(Cross(a, b))); }); });
    return best;
}

}  // namespace

Separation Separate(const Capsule& probe, const ConvexShape& shape) {
    const Separation local = SeparateLocally({shape.ToLocal(probe.from), shape.ToLocal(probe.to), probe.radius}, shape);
    return {local.gap, shape.ToWorld(local.point), shape.axes * local.normal};
}

Separation Separate(const ConvexShape& probe, const ConvexShape& shape) {
    if (probe.core == ConvexShape::Core::Segment) return Separate(probe.AsCapsule(), shape);
    if (shape.core == ConvexShape::Core::Segment) {
        // The reverse answer lies on the probe's surface with a normal out of the probe. Crossing
        // the gap along that normal reaches the shape's surface, and the normal is then turned
        // round.
        const Separation reverse = Separate(shape.AsCapsule(), probe);
        return {reverse.gap, reverse.point + reverse.normal * reverse.gap, -reverse.normal};
    }
    const NearestPair cores =
        NearestPoints([&](Vec3 way) { return probe.Support(way); }, [&](Vec3 way) { return shape.Support(way); });
    return FromCores(cores, probe.radius, shape.radius);
}

std::optional<Penetration> Penetrate(const ConvexShape& probe, const ConvexShape& shape) {
    const Separation separation = Separate(probe, shape);
    if (separation.gap > 0) return std::nullopt;
    Penetration result{separation.normal, -separation.gap};
    // Without a normal, the gap holds only the radii and not how deep the cores are, so the axes
    // give the core depth and the radii are added to it.
    if (IsZero(separation.normal)) {
        result = PenetrateCores(probe, shape);
        result.depth += probe.radius + shape.radius;
    }
    return result.depth > 0 ? std::optional(result) : std::nullopt;
}

Vec3 ClosestPointOf(const ConvexShape& shape, Vec3 point) {
    // A capsule without length or radius stands for the point.
    const Separation separation = Separate(Capsule{point, point, 0}, shape);
    return separation.gap > 0 ? separation.point : point;
}

}  // namespace Engine
