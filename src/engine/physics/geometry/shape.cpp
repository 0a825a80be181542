/*
 * Builds the unit hulls, stretches them to size, and answers how far a placed shape reaches.
 * Corners come first, and the faces take their offsets from them; edges are kept as directions,
 * with parallel ones left out. `Support` works on the core alone, so its callers must add the
 * radius, while `GetBounds` includes it.
 */
#include "engine/physics/geometry/shape.h"

namespace Engine {
namespace {

constexpr int RoundSides = 24;

/// The first of the farthest, as the searches for nearest points ask of round hulls dozens of times a step: each
/// corner's reach is worked out once.
Vec3 FarthestCorner(std::span<const Vec3> corners, Vec3 direction) {
    // There must be at least one corner.
    size_t farthest = 0;
    float most = Dot(corners[0], direction);
    for (size_t i = 1; i < corners.size(); ++i) {
        const float reach = Dot(corners[i], direction);
        if (reach > most) {
            most = reach;
            farthest = i;
        }
    }
    return corners[farthest];
}

void AddFace(Hull& hull, Vec3 outward) {
    const Vec3 normal = Normalized(outward);
    // The offset is the reach of the farthest corner, so the corners must all be in place before
    // any face is added.
    hull.faces.push_back({normal, Dot(normal, FarthestCorner(hull.corners, normal))});
}

/// A prism on a regular polygon or, when `pointed`, a spire. The angles start at `phase` of a side.
Hull Lathe(int sides, float radius, float phase, bool pointed) {
    const auto rim = [&](int index) {
        // Four sides, a radius of √0.5 and a phase of 0.5 start at 45 degrees, which puts the
        // corners at ±0.5 in x and z.
        const float angle = 2 * Pi * (static_cast<float>(index) + phase) / static_cast<float>(sides);
        return Vec3(radius * std::sin(angle), -0.5F, radius * std::cos(angle));
    };
    const Vec3 apex(0, 0.5F, 0);
    Hull hull;
    for (int i = 0; i < sides; ++i) {
        hull.corners.push_back(rim(i));
        if (!pointed) hull.corners.push_back(rim(i) + Axis::Up);
    }
    if (pointed) hull.corners.push_back(apex);

    AddFace(hull, Axis::Down);
    if (!pointed) AddFace(hull, Axis::Up);
    for (int i = 0; i < sides; ++i) {
        const Vec3 along = rim(i + 1) - rim(i);
        const Vec3 rising = pointed ? apex - rim(i) : Axis::Up;
        AddFace(hull, Cross(along, rising));
        // Opposite sides of a polygon with an even number of sides are parallel, so half of them
        // give all directions. The upright edges of a prism share one direction; those of a spire
        // do not.
        if (i < sides / 2) hull.edges.push_back(along);
        if (pointed || i == 0) hull.edges.push_back(rising);
    }
    return hull;
}

/// Two slopes that meet in a ridge along x.
Hull Roof(float ridgeZ) {
    Hull hull;
    for (const float x : {-0.5F, 0.5F}) {
        hull.corners.insert(hull.corners.end(), {{x, -0.5F, -0.5F}, {x, -0.5F, 0.5F}, {x, 0.5F, ridgeZ}});
    }
    for (const Vec3& outward :
         {Vec3(0, 0.5F + ridgeZ, -1), Vec3(0, 0.5F - ridgeZ, 1), Axis::Down, Axis::Left, Axis::Right}) {
        AddFace(hull, outward);
    }
    hull.edges = {Axis::Right, Axis::Forward, {0, 1, ridgeZ + 0.5F}, {0, 1, ridgeZ - 0.5F}};
    return hull;
}

}  // namespace

const Hull& Hull::Unit(HullKind kind) {
    // The order must match `HullKind`, whose value is the index.
    static const Hull hulls[] = {Roof(0.5F),
                                 Roof(0),
                                 Lathe(RoundSides, 0.5F, 0, false),
                                 Lathe(6, 0.5F, 0, false),
                                 Lathe(RoundSides, 0.5F, 0, true),
                                 Lathe(4, std::sqrt(0.5F), 0.5F, true)};
    return hulls[static_cast<size_t>(kind)];
}

void Hull::AssignScaled(const Hull& unit, Vec3 scale) {
    // A hull squashed to nothing would have no normals.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = Sign(scale[axis]) * std::max(std::abs(scale[axis]), 1e-4F);
    *this = unit;
    for (Vec3& corner : corners) corner *= scale;
    for (Vec3& edge : edges) edge *= scale;
    // Normals scale inversely to corners, so that each plane still holds its stretched corners;
    // dividing both parts by the length makes the normal a unit again. With y scaled by 4, a top
    // at 0.5 gets the normal (0, 0.25, 0), and 0.5 / 0.25 puts it at 2.
    for (Face& face : faces) {
        const Vec3 normal = face.normal / scale;
        const float length = Length(normal);
        face = {normal / length, face.offset / length};
    }
}

Bounds ConvexShape::GetBounds() const {
    const Vec3 reach =
        glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + radius;
    return {center - reach, center + reach};
}

Vec3 ConvexShape::Support(Vec3 direction) const {
    // Multiplying from the left applies the transposed axes, which turns the direction into the
    // shape's space. Its length does not matter.
    const Vec3 local = direction * axes;
    if (core == Core::Hull) return ToWorld(FarthestCorner(hull->corners, local));
    return ToWorld(extents * Vec3(Sign(local.x), Sign(local.y), Sign(local.z)));
}

}  // namespace Engine
