/*
 * Finds where a moving point or capsule first touches a convex shape. A point against a box or
 * hull is clipped exactly against the face planes in the shape's space; anything else advances
 * step by step by the gap that `Separate` reports. Both ways give the distance along a unit
 * direction.
 */
#include "engine/physics/geometry/sweep.h"

#include "engine/physics/geometry/separation.h"

namespace Engine {
namespace {

/// Cuts a ray, given in the shape's space, down to the stretch that lies behind every face.
std::optional<SurfaceHit> ClipRay(const Ray& ray, float maxDistance, std::span<const Hull::Face> faces) {
    float enter = -Infinity;
    float leave = maxDistance;
    Vec3 normal(0);
    for (const Hull::Face& face : faces) {
        const float height = face.HeightOf(ray.origin);
        const float descent = -Dot(face.normal, ray.direction);
        if (descent > 0) {
            // A height of 3 with a descent of 0.5 is crossed at 6. The last plane to be crossed is
            // where the ray enters, so its normal is kept.
            if (const float t = height / descent; t > enter) enter = t, normal = face.normal;
        } else if (height > 0) {
            return std::nullopt;
        } else if (descent < 0) {
            leave = std::min(leave, height / descent);
        }
    }
    // A negative `enter` means that the ray starts inside or has the shape behind it. Beyond
    // `leave`, it misses or runs out of distance.
    if (enter < 0 || enter > leave) return std::nullopt;
    return SurfaceHit{.normal = normal, .distance = enter};
}

std::optional<SurfaceHit> SweepPoint(const Ray& ray, float maxDistance, const ConvexShape& shape) {
    const Vec3 e = shape.extents;
    const Hull::Face box[] = {{Axis::Up, e.y},   {Axis::Down, e.y},    {Axis::Right, e.x},
                              {Axis::Left, e.x}, {Axis::Forward, e.z}, {Axis::Back, e.z}};
    const auto faces =
        shape.core == ConvexShape::Core::Hull ? std::span(shape.hull->faces) : std::span<const Hull::Face>(box);
    const auto hit = ClipRay({shape.ToLocal(ray.origin), ray.direction * shape.axes}, maxDistance, faces);
    if (!hit) return std::nullopt;
    // The axes only rotate, so the local distance holds in the world too.
    return SurfaceHit{ray.PointAt(hit->distance), shape.axes * hit->normal, hit->distance};
}

/// Advances to the plane that touches the shape at its nearest point, again and again. The shape lies wholly behind
/// that plane, so no step overshoots, and a flat face is reached in one.
std::optional<SurfaceHit> Advance(const Capsule& probe, Vec3 direction, float maxDistance, const ConvexShape& shape) {
    constexpr int MaxSteps = 24;
    constexpr float Arrived = 5e-5F;  // Metres.
    constexpr float Parallel = 1e-6F;

    Separation nearest = Separate(probe, shape);
    if (nearest.gap <= 0) return std::nullopt;
    float travelled = 0;
    for (int step = 0; step < MaxSteps; ++step) {
        const float closing = -Dot(direction, nearest.normal);
        if (closing < Parallel) return std::nullopt;
        // A gap of 2 closed at half speed takes 4 of travel, since only the part of the motion
        // against the normal counts.
        travelled += nearest.gap / closing;
        if (travelled > maxDistance) return std::nullopt;

        const Vec3 shift = direction * travelled;
        const Vec3 lastNormal = nearest.normal;
        nearest = Separate(Capsule{probe.from + shift, probe.to + shift, probe.radius}, shape);
        // On arrival a probe without thickness can come so near that no normal is left; the last
        // one still describes the surface.
        if (IsZero(nearest.normal)) nearest.normal = lastNormal;
        if (nearest.gap < Arrived) break;
    }
    return SurfaceHit{nearest.point, nearest.normal, travelled};
}

}  // namespace

std::optional<SurfaceHit> Sweep(const Capsule& probe, Vec3 direction, float maxDistance, const ConvexShape& shape) {
    const bool isRay = probe.radius <= 0 && probe.from == probe.to;
    // A segment core has no faces to clip against, so even a ray must advance towards it.
    if (isRay && shape.core != ConvexShape::Core::Segment)
        return SweepPoint({probe.from, direction}, maxDistance, shape);
    return Advance(probe, direction, maxDistance, shape);
}

}  // namespace Engine
