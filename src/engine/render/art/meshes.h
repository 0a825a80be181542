#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/vector.h"

namespace Engine {

/// The solids that everything is built from. Each fills a box of the shape's size.
enum class Primitive : uint8_t {
    Box,
    Sphere,
    Cylinder,
    Capsule,
    Cone,
    Torus,
    Dome,
    Wedge,
    Prism,
    Pyramid,
    Hexagon,
    Star,
    Gem,
    Rock,
    Rungs,  ///< A flight of `RungsInFlight` bars across x, evenly spaced up y, each as deep as the box.
    Quad
};
inline constexpr int PrimitiveCount = static_cast<int>(Primitive::Quad) + 1;

/// The bars in a flight of rungs: a tall flight is one shape, where a shape a rung would cost by each.
inline constexpr int RungsInFlight = 40;
/// The share of the space between a flight's rungs that each rung is thick, as a rung of 0.1 m every 0.25 m.
inline constexpr float RungThickness = 0.4F;

/// Levels of detail, the finest first.
inline constexpr int DetailCount = 4;

/// Where a cone's side meets the blunt of its tip, as shares of its radius out and of its half-height up.
inline constexpr Vec2 ConeShoulder{0.06F, 0.94F};

/// A vertex lies at `anchor * (halfSize - rounding) + normal * rounding`, so that one mesh serves every size and its
/// rounded edges keep their radius.
struct MeshVertex {
    Vec3 anchor;
    float top = 0;  ///< 1 on a face that takes the top colour wherever it is, such as a ramp.
    Vec3 normal;
    float stretches = 0;  ///< 1 where the normal leans as the shape is stretched, 0 on meshes with rounding.
    float around = -1;  ///< Where a pattern is wrapped round y: from 0 at +x to 1 at -x, by either way. Else negative.
    float level = 0;    ///< Beyond ±0.7 the pattern is laid on from above instead.
};

/// Triangles, clockwise from outside.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

/// How many rows of triangles round a cylinder's rims, from none to the most.
enum class Rim : uint8_t { Sharp, Chamfered, Rounded };
inline constexpr int RimCount = static_cast<int>(Rim::Rounded) + 1;

/// The rims a cylinder of `detail` has when nothing else asks.
constexpr Rim RimOf(int detail) {
    return detail == 0 ? Rim::Rounded : Rim::Chamfered;
}

Mesh BuildMesh(Primitive primitive, int detail);
/// A cylinder with the sides of `detail`. Sharp rims ignore the rounding, and so stand out by it at the corners.
Mesh BuildCylinder(int detail, Rim rim);
/// A sphere of near-even triangles, as true in outline as the sphere of `BuildMesh` at each detail but with fewer of
/// them, the coarsest by half. A pattern wrapped round it is less true, so it is for plain spheres.
Mesh BuildGeodesicSphere(int detail);
/// The level of detail whose mesh `detail` uses: flat-faced solids have only one, and a hexagon and rungs two.
int DistinctDetail(Primitive primitive, int detail);
/// How far a point in a flight of rungs' own space is from its nearest rung, or 0 inside one. The chamfers are left
/// out, so that it is short by at most a hundredth of a rung's thickness.
float OutsideRungs(Vec3 local, Vec3 halfSize);
/// The radius of a solid's rounded parts, in metres, when its edges should be rounded by `bevel`.
float RoundingOf(Primitive primitive, Vec3 halfSize, float bevel);

}  // namespace Engine
