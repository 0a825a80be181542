#include "engine/render/shapes/solid_shapes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numbers>

#include "engine/maths/ellipse.h"
#include "engine/physics/geometry/gjk.h"
#include "engine/render/art/meshes.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

const Mesh& MeshOf(Primitive primitive, int detail) {
    static std::array<std::array<std::unique_ptr<Mesh>, DetailCount>, PrimitiveCount> meshes;
    auto& mesh = meshes[static_cast<size_t>(primitive)][static_cast<size_t>(detail)];
    if (!mesh) mesh = std::make_unique<Mesh>(BuildMesh(primitive, detail));
    return *mesh;
}

/// Where the shaders put a vertex.
Vec3 Place(const MeshVertex& vertex, const PlacedSolid& solid) {
    const float rounding = solid.rounding * (1 - vertex.stretches);
    return vertex.anchor * (solid.halfSize - rounding) + vertex.normal * rounding;
}

// The nearest point of a triangle, by the region of its plane that the point's projection falls in.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// The solid angle that a triangle covers as seen from the origin, signed by its winding.
float SolidAngle(Vec3 a, Vec3 b, Vec3 c) {
    const float la = Length(a), lb = Length(b), lc = Length(c);
    const float denominator = la * lb * lc + Dot(a, b) * lc + Dot(a, c) * lb + Dot(b, c) * la;
    return 2 * std::atan2(Dot(a, Cross(b, c)), denominator);
}

// A flat-faced solid is its mesh, and the winding number tells inside from outside on any closed one, convex or not.
bool MeshReaches(const Mesh& mesh, const PlacedSolid& solid, Vec3 local, float reach) {
    const auto corner = [&](uint16_t index) { return Place(mesh.vertices[index], solid) - local; };
    float winding = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = corner(mesh.indices[i]), b = corner(mesh.indices[i + 1]), c = corner(mesh.indices[i + 2]);
        if (Length(ClosestOnTriangle(Vec3(0), a, b, c)) < reach) return true;
        winding += SolidAngle(a, b, c);
    }
    return std::abs(winding) > 2 * std::numbers::pi_v<float>;
}

/// The farthest point along `direction` of a flat ellipse across y at `height`.
Vec3 RimPoint(Vec2 radii, float height, Vec3 direction) {
    const Vec2 stretched = radii * radii * Vec2(direction.x, direction.z);
    const float length = Length(radii * Vec2(direction.x, direction.z));
    return length > 0 ? Vec3(stretched.x / length, height, stretched.y / length) : Vec3(0, height, 0);
}

Vec3 EllipsoidPoint(Vec3 radii, Vec3 direction) {
    const float length = Length(radii * direction);
    return length > 0 ? radii * radii * direction / length : Vec3(0);
}

/// The farthest point along a direction of a primitive's curved solid, as the meshes of every detail lie inside it
/// with their corners on its surface: a cylinder has sharp rims, which its coarsest meshes show, and a capsule is the
/// core that is rounded.
Vec3 Farthest(Primitive primitive, Vec3 half, Vec3 direction) {
    const Vec2 round(half.x, half.z);
    switch (primitive) {
        case Primitive::Sphere: return EllipsoidPoint(half, direction);
        case Primitive::Dome:
            // The upper half of a ball twice as tall, whose middle is the base's.
            if (direction.y <= 0) return RimPoint(round, -half.y, direction);
            return Vec3(0, -half.y, 0) + EllipsoidPoint({half.x, 2 * half.y, half.z}, direction);
        case Primitive::Cone: {
            const std::array<Vec3, 3> points{RimPoint(round, -half.y, direction),
                                             RimPoint(round * ConeShoulder.x, half.y * ConeShoulder.y, direction),
                                             Vec3(0, half.y, 0)};
            return *std::ranges::max_element(points, {}, [&](Vec3 point) { return Dot(point, direction); });
        }
        default: return RimPoint(round, direction.y >= 0 ? half.y : -half.y, direction);
    }
}

/// Whether a solid is convex as drawn, so that its distance from a line is one search for nearest points. A ring is
/// not, nor a star, nor a rock, whose facets are roughened, nor a flight of rungs.
bool IsConvex(Primitive primitive) {
    using enum Primitive;
    return primitive != Torus && primitive != Star && primitive != Rock && primitive != Rungs && primitive != Quad;
}

/// The farthest vertex along a direction of a flat-faced mesh placed as the shaders place it.
Vec3 FarthestVertex(const Mesh& mesh, const PlacedSolid& solid, Vec3 direction) {
    Vec3 farthest = Place(mesh.vertices.front(), solid);
    float most = Dot(farthest, direction);
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 place = Place(vertex, solid);
        if (const float along = Dot(place, direction); along > most) {
            farthest = place;
            most = along;
        }
    }
    return farthest;
}

/// Whether a convex probe, given by its farthest point along a direction in the solid's own frame, comes within
/// `reach` of a convex solid as drawn.
template <class Probe>
bool ConvexReaches(const PlacedSolid& solid, Probe probe, float reach) {
    const Vec3 half = solid.halfSize;
    const auto within = [&](auto farthest, float more) { return ComeWithin(probe, farthest, reach + more); };
    switch (solid.primitive) {
        // A box's coarsest mesh has sharp edges, round which its others are bevelled.
        case Primitive::Box: return within([&](Vec3 direction) { return glm::sign(direction) * half; }, 0);
        // A capsule is a cylinder's core with a ball rolled over it.
        case Primitive::Capsule: {
            const Vec3 core = half - solid.rounding;
            return within([&](Vec3 direction) { return Farthest(Primitive::Cylinder, core, direction); },
                          solid.rounding);
        }
        case Primitive::Sphere:
        case Primitive::Dome:
        case Primitive::Cylinder:
        case Primitive::Cone:
            return within([&](Vec3 direction) { return Farthest(solid.primitive, half, direction); }, 0);
        default: break;
    }
    // A hexagon is drawn with chamfered rims near and with sharp ones far, and each stands out of the other somewhere.
    const int finest = DistinctDetail(solid.primitive, 0), coarsest = DistinctDetail(solid.primitive, DetailCount - 1);
    const auto ofMesh = [&](int detail) {
        const Mesh& mesh = MeshOf(solid.primitive, detail);
        return within([&](Vec3 direction) { return FarthestVertex(mesh, solid, direction); }, 0);
    };
    return ofMesh(finest) || (coarsest != finest && ofMesh(coarsest));
}

bool TorusReaches(const PlacedSolid& solid, Vec3 local, float reach) {
    const float rounding = solid.rounding;
    const Vec3 half = solid.halfSize;
    const double across = DistanceToEllipse({local.x, local.z}, DVec2(half.x - rounding, half.z - rounding));
    return glm::length(DVec2(across, local.y)) < reach + rounding;
}

bool MeshesReach(const PlacedSolid& solid, Vec3 local, float reach) {
    const int finest = DistinctDetail(solid.primitive, 0), coarsest = DistinctDetail(solid.primitive, DetailCount - 1);
    if (MeshReaches(MeshOf(solid.primitive, finest), solid, local, reach)) return true;
    return coarsest != finest && MeshReaches(MeshOf(solid.primitive, coarsest), solid, local, reach);
}

bool ReachesLocally(const PlacedSolid& solid, Vec3 local, float reach) {
    const Vec3 half = solid.halfSize;
    const bool isRound = half.x == half.z;
    switch (solid.primitive) {
        case Primitive::Box: return Length(glm::max(glm::abs(local) - half, 0.0F)) < reach;
        case Primitive::Sphere:
            if (isRound && half.x == half.y) return Length(local) < half.x + reach;
            break;
        case Primitive::Cylinder:
            if (isRound) {
                const Vec2 outside(Length(Vec2(local.x, local.z)) - half.x, std::abs(local.y) - half.y);
                return Length(glm::max(outside, 0.0F)) < reach;
            }
            break;
        case Primitive::Torus: return TorusReaches(solid, local, reach);
        case Primitive::Rungs: return OutsideRungs(local, half) < reach;
        default: break;
    }
    if (IsConvex(solid.primitive)) return ConvexReaches(solid, [&](Vec3 /*direction*/) { return local; }, reach);
    return MeshesReach(solid, local, reach);
}

}  // namespace

bool IsSolid(const Shape& shape) {
    return shape.GetMesh() != Primitive::Quad && shape.GetColor().a >= 1;
}

bool IsThin(const PlacedSolid& solid) {
    constexpr float Slight = 0.9F;  // Metres across: about the camera's width and a half.
    constexpr float Small = 2.5F;   // Metres: a flag, not a wall.
    const Vec3 size = solid.halfSize * 2.0F;
    // A ring is as thick as its tube, which is its height.
    if (solid.primitive == Primitive::Torus) return size.y < Slight;
    // A flight of rungs is as thin as its bars.
    if (solid.primitive == Primitive::Rungs) return std::max(size.z, size.y * RungThickness / RungsInFlight) < Slight;
    std::array<float, 3> sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    return sides[0] < Slight && (sides[1] < Slight || sides[2] < Small);
}

bool IsThin(const Shape& shape) {
    return IsThin(shape.Placed());
}

// Each of the turned axes, as a column of the rotation's matrix, reaches out by its half-size either way. Asked of
// every part that moves, the matrix costs less than turning the three axes one by one.
Bounds PlacedSolid::BoundsOf(Vec3 position, Quat rotation, Vec3 halfSize) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return {position - reach, position + reach};
}

bool Reaches(const PlacedSolid& solid, Vec3 point, float reach) {
    return ReachesLocally(solid, solid.Local(point), reach);
}

bool Reaches(const Shape& shape, Vec3 point, float reach) {
    return Reaches(shape.Placed(), point, reach);
}

bool ReachesAlong(const PlacedSolid& solid, Vec3 from, Vec3 to, float reach) {
    const Vec3 start = solid.Local(from), end = solid.Local(to);
    if (IsConvex(solid.primitive)) {
        const auto line = [&](Vec3 direction) { return Dot(end - start, direction) > 0 ? end : start; };
        return ConvexReaches(solid, line, reach);
    }
    // Closer than the thinnest part of a shape that could hide a body.
    constexpr float Spacing = 0.2F;  // Metres.
    constexpr int MostSamples = 32;
    const int samples = std::clamp(static_cast<int>(std::ceil(Distance(start, end) / Spacing)), 1, MostSamples);
    for (int i = 0; i < samples; ++i) {
        if (ReachesLocally(solid, Lerp(start, end, (i + 0.5F) / samples), reach)) return true;
    }
    return false;
}

std::vector<const Shape*> SolidShapesIn(const World& world, const Bounds& bounds) {
    std::vector<const Shape*> found;
    const ShapeIndex* index = world.FindShared<ShapeIndex>();
    if (!index) return found;
    for (const Shape* shape : index->Shapes()) {
        if (IsSolid(*shape) && shape->WorldBounds().Intersects(bounds)) found.push_back(shape);
    }
    return found;
}

}  // namespace Engine
