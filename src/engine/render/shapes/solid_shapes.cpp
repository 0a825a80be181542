#include "engine/render/shapes/solid_shapes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numbers>

#include "engine/render/art/meshes.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

const Mesh& CoarsestMesh(Primitive primitive) {
    static std::array<std::unique_ptr<Mesh>, PrimitiveCount> meshes;
    auto& mesh = meshes[static_cast<size_t>(primitive)];
    if (!mesh) mesh = std::make_unique<Mesh>(BuildMesh(primitive, DetailCount - 1));
    return *mesh;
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

}  // namespace

bool IsSolid(const Shape& shape) {
    return shape.GetMesh() != Primitive::Quad && shape.GetColor().a >= 1;
}

bool IsThin(const Shape& shape) {
    constexpr float Slight = 0.9F;  // Metres across: about the camera's width and a half.
    constexpr float Small = 2.5F;   // Metres: a flag, not a wall.
    const Vec3 size = shape.Record().instance.halfSize * 2.0F;
    // A ring is as thick as its tube, which is its height.
    if (shape.GetMesh() == Primitive::Torus) return size.y < Slight;
    std::array<float, 3> sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    return sides[0] < Slight && (sides[1] < Slight || sides[2] < Small);
}

// The winding number tells inside from outside on any closed mesh, convex or not.
bool Reaches(const Shape& shape, Vec3 point, float reach) {
    const ShapeInstance instance = shape.Record().instance;
    const Quat rotation(instance.rotation.w, instance.rotation.x, instance.rotation.y, instance.rotation.z);
    const Vec3 local = Inverse(rotation) * (point - instance.position);
    const Mesh& mesh = CoarsestMesh(shape.GetMesh());
    const auto corner = [&](uint16_t index) {
        const MeshVertex& vertex = mesh.vertices[index];
        return vertex.anchor * (instance.halfSize - instance.rounding) + vertex.normal * instance.rounding - local;
    };
    float winding = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = corner(mesh.indices[i]), b = corner(mesh.indices[i + 1]), c = corner(mesh.indices[i + 2]);
        if (Length(ClosestOnTriangle(Vec3(0), a, b, c)) < reach) return true;
        winding += SolidAngle(a, b, c);
    }
    return std::abs(winding) > 2 * std::numbers::pi_v<float>;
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
