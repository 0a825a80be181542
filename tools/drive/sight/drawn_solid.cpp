/*
 * Turns one shape record into triangles in the world and answers questions about them: whether a
 * point is inside, how far off the surface is, where a segment first meets it and whether it cuts
 * a quad. Build has to run before the queries, and again for the next shape, because it replaces
 * the box and corner list that they read. Contains and FirstHit try the box before walking the
 * triangles, while DistanceTo and Crosses go straight to them.
 */
#include "tools/drive/sight/drawn_solid.h"

#include <algorithm>
#include <memory>

#include "engine/render/art/meshes.h"

namespace Drive {
namespace {

using Engine::Cross;
using Engine::Dot;
using Engine::Length;
using Engine::Mesh;
using Engine::Primitive;

/// What the renderer draws a shape with when it fills much of the screen: every primitive at its finest detail,
/// a plain sphere as the geodesic one.
const Mesh& FinestMesh(Primitive primitive, bool patterned) {
    // Meshes are built on first use and kept until the program ends, so the returned reference
    // outlives the call. The extra last slot holds the geodesic sphere, which keeps it apart from
    // the patterned sphere's mesh.
    static std::array<std::unique_ptr<Mesh>, Engine::PrimitiveCount + 1> meshes;
    const bool geodesic = primitive == Primitive::Sphere && !patterned;
    auto& mesh = meshes[geodesic ? Engine::PrimitiveCount : static_cast<size_t>(primitive)];
    if (!mesh) {
        mesh = std::make_unique<Mesh>(geodesic ? Engine::BuildGeodesicSphere(0) : Engine::BuildMesh(primitive, 0));
    }
    return *mesh;
}

Engine::Quat RotationOf(const Engine::ShapeInstance& shape) {
    return {shape.rotation.w, shape.rotation.x, shape.rotation.y, shape.rotation.z};
}

bool IsPatterned(const Engine::ShapeInstance& shape) {
    return shape.pattern != Engine::Pattern::None || shape.topPattern != Engine::Pattern::None || shape.drip > 0;
}

/// The share of the way from `from` to `to` at which the segment passes through the triangle, either side first.
std::optional<float> SegmentMeetsTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float Parallel = 1e-12F;
    const Vec3 way = to - from, ab = b - a, ac = c - a;
    const Vec3 across = Cross(way, ac);
    const float determinant = Dot(ab, across);
    // Near zero when the segment runs along the triangle's plane or the triangle has no area; the
    // divisions below would blow up.
    if (std::abs(determinant) < Parallel) return std::nullopt;
    const Vec3 fromA = from - a;
    const float u = Dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = Cross(fromA, ab);
    const float v = Dot(way, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    // `way` keeps its full length, so 0 to 1 spans just the segment: from height 2 to -2, a
    // triangle at height 1 gives 0.25.
    const float t = Dot(ac, up) / determinant;
    if (t < 0 || t > 1) return std::nullopt;
    return t;
}

/// Straight down to the plane where that falls inside the triangle, else to the nearest edge.
float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const float area = Length(normal);
    const bool isOver = Dot(Cross(b - a, point - a), normal) >= 0 && Dot(Cross(c - b, point - b), normal) >= 0 &&
                        Dot(Cross(a - c, point - c), normal) >= 0;
    // A triangle without area has a zero normal and passes all three tests above, so the area
    // check prevents a division by zero and leaves it to the edges.
    if (isOver && area > 0) return std::abs(Dot(point - a, normal)) / area;
    return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c), DistanceToSegment(point, c, a)});
}

/// The solid angle that the triangle spans as seen from the origin, signed by the way round that it runs.
float SolidAngleFromOrigin(Vec3 a, Vec3 b, Vec3 c) {
    const float la = Length(a), lb = Length(b), lc = Length(c);
    const float below = la * lb * lc + Dot(a, b) * lc + Dot(b, c) * la + Dot(c, a) * lb;
    // The quotient is the tangent of half the angle; atan2 stays right when `below` turns
    // negative, for angles over π. Unit corners on the three axes give 2 * atan2(1, 1) = π/2, an
    // eighth of the full 4π.
    return 2 * std::atan2(Dot(a, Cross(b, c)), below);
}

bool SegmentMeetsQuad(Vec3 from, Vec3 to, const Quad& quad) {
    return SegmentMeetsTriangle(from, to, quad[0], quad[1], quad[2]) ||
           SegmentMeetsTriangle(from, to, quad[0], quad[2], quad[3]);
}

}  // namespace

float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    // The floor on the divisor lets a segment of no length act as the point `a`. The clamp keeps
    // to the ends: from 0 to 4, a point at 6 gives 24 / 16 = 1.5, cut to 1.
    const float along = std::clamp(Dot(point - a, ab) / std::max(Dot(ab, ab), 1e-12F), 0.0F, 1.0F);
    return Length(point - (a + ab * along));
}

bool TurnedBox::Contains(Vec3 point) const {
    const Vec3 local = Engine::Inverse(rotation) * (point - center);
    return glm::all(glm::lessThanEqual(glm::abs(local), reach));
}

// The slabs of the box, each cutting the segment's span down.
bool TurnedBox::MeetsSegment(Vec3 from, Vec3 to) const {
    const Engine::Quat inverse = Engine::Inverse(rotation);
    const Vec3 start = inverse * (from - center), way = inverse * (to - from);
    // Starting from the whole segment means a box beyond either end is missed, and a segment
    // wholly inside counts as meeting.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Along this axis the segment hardly moves, so its start alone decides, without dividing
        // by almost nothing.
        if (std::abs(way[axis]) < 1e-9F) {
            if (std::abs(start[axis]) > reach[axis]) return false;
            continue;
        }
        const float a = (-reach[axis] - start[axis]) / way[axis], b = (reach[axis] - start[axis]) / way[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return false;
    }
    return true;
}

TurnedBox BoxRound(const Engine::ShapeRecord& record) {
    const Engine::ShapeInstance& shape = record.instance;
    return {RotationOf(shape), shape.position, shape.halfSize * 1.1F};
}

void DrawnSolid::Build(const Engine::ShapeRecord& record) {
    const Engine::ShapeInstance& shape = record.instance;
    const Mesh& mesh = FinestMesh(record.primitive, IsPatterned(shape));
    _box = {RotationOf(shape), shape.position, Vec3(0)};
    _corners.clear();
    for (const uint16_t index : mesh.indices) {
        const Engine::MeshVertex& vertex = mesh.vertices[index];
        // As the vertex shader has it: stretching meshes take no rounding.
        const float rounding = shape.rounding * (1 - vertex.stretches);
        // Pulling the anchor in by the rounding and pushing out along the normal keeps the outer
        // size: with anchor and normal both 1 on an axis, half size 2 and rounding 0.5 give 1.5 +
        // 0.5 = 2.
        const Vec3 local = vertex.anchor * (shape.halfSize - rounding) + vertex.normal * rounding;
        // Measured before turning, since the box shares the shape's axes.
        _box.reach = glm::max(_box.reach, glm::abs(local));
        _corners.push_back(_box.center + _box.rotation * local);
    }
}

bool DrawnSolid::Contains(Vec3 point) const {
    if (!_box.Contains(point)) return false;
    float winding = 0;
    for (size_t i = 0; i + 2 < _corners.size(); i += 3) {
        winding += SolidAngleFromOrigin(_corners[i] - point, _corners[i + 1] - point, _corners[i + 2] - point);
    }
    // A closed surface winds once round a point inside it (4π), and not at all round one outside.
    return std::abs(winding) > 2 * Engine::Pi;
}

float DrawnSolid::DistanceTo(Vec3 point) const {
    // Stays infinite if there are no triangles. The distance has no sign, so a point inside also
    // gets a positive one.
    float nearest = Engine::Infinity;
    for (size_t i = 0; i + 2 < _corners.size(); i += 3) {
        nearest = std::min(nearest, DistanceToTriangle(point, _corners[i], _corners[i + 1], _corners[i + 2]));
    }
    return nearest;
}

std::optional<float> DrawnSolid::FirstHit(Vec3 from, Vec3 to) const {
    std::optional<float> first;
    if (!_box.MeetsSegment(from, to)) return first;
    for (size_t i = 0; i + 2 < _corners.size(); i += 3) {
        const std::optional<float> hit = SegmentMeetsTriangle(from, to, _corners[i], _corners[i + 1], _corners[i + 2]);
        // Triangles come in no order of distance, so the walk can't stop at the first hit. Both
        // faces count: a segment starting inside meets the surface on its way out.
        if (hit && (!first || *hit < *first)) first = hit;
    }
    return first;
}

bool DrawnSolid::Crosses(const Quad& quad) const {
    const Vec3 normal = Cross(quad[1] - quad[0], quad[3] - quad[0]);
    const auto side = [&](Vec3 point) { return Dot(point - quad[0], normal); };
    for (size_t i = 0; i + 2 < _corners.size(); i += 3) {
        const Vec3 a = _corners[i], b = _corners[i + 1], c = _corners[i + 2];
        const float sa = side(a), sb = side(b), sc = side(c);
        if ((sa > 0 && sb > 0 && sc > 0) || (sa < 0 && sb < 0 && sc < 0)) continue;
        if (SegmentMeetsQuad(a, b, quad) || SegmentMeetsQuad(b, c, quad) || SegmentMeetsQuad(c, a, quad)) return true;
        // A large triangle can cut the quad while its own edges pass outside it, so the quad's
        // edges are tried against the triangle too.
        for (size_t edge = 0; edge < quad.size(); ++edge) {
            if (SegmentMeetsTriangle(quad[edge], quad[(edge + 1) % quad.size()], a, b, c)) return true;
        }
    }
    // A quad wholly inside the solid also ends here, as no triangle touches it; Contains tells
    // that case apart.
    return false;
}

}  // namespace Drive
