#include "engine/render/art/meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/maths/random.h"

namespace Engine {
namespace {

constexpr std::array<int, DetailCount> SidesAround{32, 16, 10, 6};
constexpr std::array<int, DetailCount> StepsPerQuarter{6, 4, 3, 2};
constexpr std::array<int, DetailCount> StepsPerBevel{4, 2, 1, 0};
/// Rows that each face of the icosahedron is cut into: its edges then span about the angle of a side of the circle.
constexpr std::array<int, DetailCount> GeodesicSteps{6, 3, 2, 1};

/// A point of the outline that is swept around the y axis; x is the distance from it.
struct ProfilePoint {
    Vec2 anchor;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// A place on the way around the y axis, as x and z.
struct Spoke {
    Vec2 anchor;
    Vec2 normal;
};

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec3 SamplePosition(const MeshVertex& vertex) {
    return vertex.anchor + vertex.normal * (0.25F * (1 - vertex.stretches));
}

/// Adds a triangle facing the way of its normals, unless it has no area.
void AddTriangle(Mesh& mesh, size_t a, size_t b, size_t c) {
    const MeshVertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const Vec3 area = Cross(SamplePosition(vb) - SamplePosition(va), SamplePosition(vc) - SamplePosition(va));
    if (IsZero(area)) return;
    if (Dot(area, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    for (const size_t index : {a, b, c}) mesh.indices.push_back(static_cast<uint16_t>(index));
}

/// The index of a vertex, which is added unless the mesh has it already.
size_t Weld(Mesh& mesh, const MeshVertex& vertex) {
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& other = mesh.vertices[i];
        if (IsZero(other.anchor - vertex.anchor) && IsZero(other.normal - vertex.normal)) return i;
    }
    mesh.vertices.push_back(vertex);
    return mesh.vertices.size() - 1;
}

/// Sweeps a profile along the spokes. An end whose normal is vertical is closed with a flat lid.
Mesh Sweep(const Profile& profile, const std::vector<Spoke>& spokes, bool stretches) {
    Mesh mesh;
    std::vector<std::vector<size_t>> rings;
    for (const ProfilePoint& point : profile) {
        std::vector<size_t>& ring = rings.emplace_back();
        for (const Spoke& spoke : spokes) {
            const Vec2 anchor = spoke.anchor * point.anchor.x;
            const Vec2 normal = spoke.normal * point.normal.x;
            ring.push_back(Weld(mesh, {{anchor.x, point.anchor.y, anchor.y},
                                       0,
                                       {normal.x, point.normal.y, normal.y},
                                       stretches ? 1.0F : 0.0F}));
        }
    }
    for (size_t row = 0; row + 1 < rings.size(); ++row) {
        for (size_t i = 0; i < spokes.size(); ++i) {
            const size_t next = (i + 1) % spokes.size();
            AddTriangle(mesh, rings[row][i], rings[row][next], rings[row + 1][next]);
            AddTriangle(mesh, rings[row][i], rings[row + 1][next], rings[row + 1][i]);
        }
    }
    for (const size_t end : {size_t{0}, rings.size() - 1}) {
        if (std::abs(profile[end].normal.x) > 1e-4F) continue;
        const std::vector<size_t>& ring = rings[end];
        for (size_t i = 1; i + 1 < ring.size(); ++i) AddTriangle(mesh, ring[0], ring[i], ring[i + 1]);
    }
    return mesh;
}

std::vector<Spoke> Circle(int sides) {
    std::vector<Spoke> spokes;
    for (int i = 0; i < sides; ++i) {
        const Vec2 heading = Heading(360.0F * static_cast<float>(i) / static_cast<float>(sides));
        spokes.push_back({heading, heading});
    }
    return spokes;
}

/// A regular polygon whose corners, `reach` from the axis, are rounded in `steps`.
std::vector<Spoke> RoundedPolygon(int corners, float reach, int steps) {
    std::vector<Spoke> spokes;
    const float turn = 360.0F / static_cast<float>(corners);
    for (int corner = 0; corner < corners; ++corner) {
        const float start = turn * static_cast<float>(corner);
        for (int step = 0; step <= steps; ++step) {
            spokes.push_back({Heading(start + turn / 2) * reach,
                              Heading(start + turn * static_cast<float>(step) / static_cast<float>(steps))});
        }
    }
    return spokes;
}

/// Appends an arc of normals, which the anchor follows at `radius` from `center`.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Heading(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

/// An upright wall, rounded above and below.
Profile RoundedWall(int steps) {
    Profile profile;
    AddArc(profile, {1, -1}, 0, -90, 0, steps);
    AddArc(profile, {1, 1}, 0, 0, 90, steps);
    return profile;
}

/// An upright wall with square edges: the rows between its ends and its sides have no area and are left out.
Profile SquareWall() {
    return {{{1, -1}, {0, -1}}, {{1, -1}, {1, 0}}, {{1, 1}, {1, 0}}, {{1, 1}, {0, 1}}};
}

Mesh CylinderSolid(int detail, Rim rim) {
    const std::vector<Spoke> circle = Circle(SidesAround[detail]);
    switch (rim) {
        case Rim::Sharp: return Sweep(SquareWall(), circle, true);
        case Rim::Chamfered: return Sweep(RoundedWall(1), circle, false);
        case Rim::Rounded: return Sweep(RoundedWall(3), circle, false);
    }
    return {};
}

/// Adds a flat convex face that looks away from `inside`.
void AddFace(Mesh& mesh, std::span<const Vec3> corners, Vec3 inside = Vec3(0), bool top = false) {
    Vec3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    if (Dot(normal, corners[0] - inside) < 0) normal = -normal;
    const size_t first = mesh.vertices.size();
    for (const Vec3& corner : corners) mesh.vertices.push_back({corner, top ? 1.0F : 0.0F, normal, 1});
    for (size_t i = 1; i + 1 < corners.size(); ++i) AddTriangle(mesh, first, first + i, first + i + 1);
}

void AddFace(Mesh& mesh, std::initializer_list<Vec3> corners, Vec3 inside = Vec3(0), bool top = false) {
    AddFace(mesh, std::span(corners.begin(), corners.size()), inside, top);
}

/// A convex outline in z and y, drawn out along x. Its upward faces are tops.
Mesh Extrusion(std::initializer_list<Vec2> outline) {
    std::vector<Vec3> left, right;
    Vec3 inside(0);
    for (const Vec2& point : outline) {
        left.emplace_back(-1, point.y, point.x);
        right.emplace_back(1, point.y, point.x);
        inside += Vec3(0, point.y, point.x) / static_cast<float>(outline.size());
    }
    Mesh mesh;
    AddFace(mesh, left, inside);
    AddFace(mesh, right, inside);
    for (size_t i = 0; i < left.size(); ++i) {
        const size_t next = (i + 1) % left.size();
        const bool top = left[i].z != left[next].z && left[i].y + left[next].y > -2;
        AddFace(mesh, {left[i], left[next], right[next], right[i]}, inside, top);
    }
    return mesh;
}

/// Bars across x, evenly up y and as deep as the box, with their long edges chamfered or square. A chamfer is a share
/// of a bar's section, so it keeps its look however the flight is stretched, while a bar is about as thick as deep.
Mesh RungFlight(bool chamfered) {
    constexpr float Chamfer = 0.3F;  // Of a bar's half-thickness: 0.015 m on a rung of 0.1 m.
    constexpr float Pitch = 2.0F / RungsInFlight;
    constexpr float Half = Pitch * RungThickness / 2;
    constexpr float Cut = 1 - Chamfer;
    // The section in y and z, round the bar's axis.
    const std::vector<Vec2> section =
        chamfered ? std::vector<Vec2>{{Half, Cut},   {Half * Cut, 1},   {-Half * Cut, 1}, {-Half, Cut},
                                      {-Half, -Cut}, {-Half * Cut, -1}, {Half * Cut, -1}, {Half, -Cut}}
                  : std::vector<Vec2>{{Half, 1}, {-Half, 1}, {-Half, -1}, {Half, -1}};
    Mesh mesh;
    std::vector<Vec3> left(section.size()), right(section.size());
    for (int i = 0; i < RungsInFlight; ++i) {
        const float middle = -1 + Pitch * (static_cast<float>(i) + 0.5F);
        for (size_t j = 0; j < section.size(); ++j) {
            left[j] = {-1, middle + section[j].x, section[j].y};
            right[j] = {1, middle + section[j].x, section[j].y};
        }
        const Vec3 inside(0, middle, 0);
        AddFace(mesh, left, inside);
        AddFace(mesh, right, inside);
        for (size_t j = 0; j < section.size(); ++j) {
            const size_t next = (j + 1) % section.size();
            AddFace(mesh, {left[j], left[next], right[next], right[j]}, inside);
        }
    }
    return mesh;
}

/// Flat facets between rings of (radius, height), each corner pushed inwards by up to `roughness`.
Mesh Facets(std::initializer_list<Vec2> levels, int sides, float roughness = 0) {
    Random random(11);
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& level : levels) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float step = static_cast<float>(side) + 0.5F + random.Range(-roughness, roughness);
            const Vec2 at =
                Heading(step * 360 / static_cast<float>(sides)) * level.x * (1 - roughness * random.Value());
            const float lift = std::abs(level.y) < 1 ? random.Range(-roughness, roughness) : 0;
            ring.emplace_back(at.x, level.y + lift, at.y);
        }
    }
    Mesh mesh;
    for (size_t row = 0; row + 1 < rings.size(); ++row) {
        const std::vector<Vec3>&low = rings[row], &high = rings[row + 1];
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            if (low[i] != low[next]) AddFace(mesh, {low[i], low[next], high[next]});
            if (high[i] != high[next]) AddFace(mesh, {low[i], high[next], high[i]});
        }
    }
    for (const std::vector<Vec3>* lid : {&rings.front(), &rings.back()}) {
        if ((*lid)[0] != (*lid)[1]) AddFace(mesh, *lid);
    }
    return mesh;
}

Mesh FacetedStar() {
    const auto point = [](int i) {
        return Vec3(Heading(90 + 36 * static_cast<float>(i)) * (i % 2 == 0 ? 1 : 0.52F), 0);
    };
    Mesh mesh;
    for (int i = 0; i < 10; ++i) {
        for (const Vec3& peak : {Axis::Forward, Axis::Back}) AddFace(mesh, {point(i), point(i + 1), peak});
    }
    return mesh;
}

Mesh TwoSidedQuad() {
    Mesh mesh;
    for (const Vec3& behind : {Axis::Forward, Axis::Back}) {
        AddFace(mesh, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, behind);
    }
    return mesh;
}

/// Says how patterns lie on the mesh. Curved solids keep to one projection, since a change would show as a seam.
void LayOutPattern(Mesh& mesh, Primitive primitive) {
    using enum Primitive;
    const bool boxy = primitive == Box || primitive == Wedge || primitive == Prism || primitive == Pyramid ||
                      primitive == Star || primitive == Rungs || primitive == Quad;
    const bool lidless = primitive == Sphere || primitive == Capsule || primitive == Torus || primitive == Cone;
    for (MeshVertex& vertex : mesh.vertices) {
        const Vec3 place = SamplePosition(vertex);
        if (!boxy) vertex.around = std::abs(std::atan2(place.z, place.x)) / Pi;
        vertex.level = primitive == Dome || vertex.top > 0 ? 1 : lidless ? 0 : vertex.normal.y;
    }
}

Mesh BuildSolid(Primitive primitive, int detail) {
    const std::vector<Spoke> circle = Circle(SidesAround[detail]);
    const int quarter = StepsPerQuarter[detail];
    const int bevel = std::max(StepsPerBevel[detail], 1);
    const float diagonal = std::sqrt(2.0F);
    Profile profile;
    switch (primitive) {
        case Primitive::Box:
            if (StepsPerBevel[detail] == 0) return Extrusion({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
            return Sweep(RoundedWall(bevel), RoundedPolygon(4, diagonal, bevel), false);
        case Primitive::Hexagon:
            if (detail == DetailCount - 1) return Sweep(SquareWall(), RoundedPolygon(6, 1, 1), true);
            return Sweep(RoundedWall(1), RoundedPolygon(6, 1, 1), false);
        case Primitive::Cylinder: return CylinderSolid(detail, RimOf(detail));
        case Primitive::Capsule: return Sweep(RoundedWall(quarter - 1), circle, false);
        case Primitive::Torus:
            AddArc(profile, {1, 0}, 0, 0, 360, quarter * 2);
            return Sweep(profile, Circle(std::max(SidesAround[detail], 10)), false);
        case Primitive::Sphere: AddArc(profile, {0, 0}, 1, -90, 90, quarter * 2); return Sweep(profile, circle, true);
        case Primitive::Dome:
            AddArc(profile, {0, 0}, 1, 0, 90, quarter);
            for (ProfilePoint& point : profile) {
                point = {{point.anchor.x, point.anchor.y * 2 - 1}, Normalized(point.normal * Vec2(2, 1))};
            }
            profile.insert(profile.begin(), {{1, -1}, {0, -1}});
            return Sweep(profile, circle, true);
        case Primitive::Cone: {
            const Vec2 slope = Normalized(Vec2(2, 1));
            return Sweep({{{1, -1}, {0, -1}}, {{1, -1}, slope}, {ConeShoulder, slope}, {{0, 1}, {0, 1}}}, circle, true);
        }
        case Primitive::Wedge: return Extrusion({{-1, -1}, {1, -1}, {1, 1}});
        case Primitive::Prism: return Extrusion({{-1, -1}, {1, -1}, {0, 1}});
        case Primitive::Pyramid: return Facets({{diagonal, -1}, {0, 1}}, 4);
        case Primitive::Gem: return Facets({{0, -1}, {1, 0.4F}, {0.58F, 1}}, 6);
        case Primitive::Rock: return Facets({{0.45F, -1}, {1.1F, -0.4F}, {1.1F, 0.4F}, {0.55F, 1}}, 7, 0.22F);
        case Primitive::Star: return FacetedStar();
        case Primitive::Rungs: return RungFlight(detail == 0);
        case Primitive::Quad: return TwoSidedQuad();
    }
    return {};
}

}  // namespace

Mesh BuildMesh(Primitive primitive, int detail) {
    Mesh mesh = BuildSolid(primitive, detail);
    LayOutPattern(mesh, primitive);
    return mesh;
}

Mesh BuildGeodesicSphere(int detail) {
    // The icosahedron, upright: a corner at each pole and two rings of five between them.
    std::array<Vec3, 12> corners;
    corners[0] = Axis::Up;
    corners[11] = Axis::Down;
    const float ringHeight = 1 / std::sqrt(5.0F), ringRadius = 2 * ringHeight;
    for (int i = 0; i < 5; ++i) {
        const Vec2 upper = Heading(72.0F * static_cast<float>(i)) * ringRadius;
        const Vec2 lower = Heading(72.0F * static_cast<float>(i) + 36) * ringRadius;
        corners[1 + i] = {upper.x, ringHeight, upper.y};
        corners[6 + i] = {lower.x, -ringHeight, lower.y};
    }
    std::vector<std::array<int, 3>> faces;
    for (int i = 0; i < 5; ++i) {
        const int next = (i + 1) % 5;
        faces.push_back({0, 1 + i, 1 + next});
        faces.push_back({1 + i, 6 + i, 1 + next});
        faces.push_back({1 + next, 6 + i, 6 + next});
        faces.push_back({11, 6 + next, 6 + i});
    }

    Mesh mesh;
    const int steps = GeodesicSteps[detail];
    const auto point = [&](const std::array<int, 3>& face, int across, int up) {
        const Vec3 a = corners[face[0]], b = corners[face[1]], c = corners[face[2]];
        const float s = 1.0F / static_cast<float>(steps);
        const Vec3 onSphere =
            Normalized(a + (b - a) * (static_cast<float>(across) * s) + (c - a) * (static_cast<float>(up) * s));
        return Weld(mesh, {onSphere, 0, onSphere, 1});
    };
    for (const std::array<int, 3>& face : faces) {
        for (int up = 0; up < steps; ++up) {
            for (int across = 0; across + up < steps; ++across) {
                AddTriangle(mesh, point(face, across, up), point(face, across + 1, up), point(face, across, up + 1));
                if (across + up + 1 < steps)
                    AddTriangle(mesh, point(face, across + 1, up), point(face, across + 1, up + 1),
                                point(face, across, up + 1));
            }
        }
    }
    LayOutPattern(mesh, Primitive::Sphere);
    return mesh;
}

Mesh BuildCylinder(int detail, Rim rim) {
    Mesh mesh = CylinderSolid(detail, rim);
    LayOutPattern(mesh, Primitive::Cylinder);
    return mesh;
}

int DistinctDetail(Primitive primitive, int detail) {
    // A hexagon has its rims chamfered, or square for when they are too small to see.
    if (primitive == Primitive::Hexagon) return detail == DetailCount - 1 ? detail : 0;
    // Rungs have their chamfers only close up, where they are wider than a pixel.
    if (primitive == Primitive::Rungs) return detail == 0 ? 0 : DetailCount - 1;
    return primitive >= Primitive::Wedge ? 0 : detail;
}

float OutsideRungs(Vec3 local, Vec3 halfSize) {
    const float pitch = 2 * halfSize.y / RungsInFlight;
    const float above = (local.y + halfSize.y) / pitch - 0.5F;
    const float nearest = std::clamp(std::round(above), 0.0F, static_cast<float>(RungsInFlight - 1));
    const Vec3 offset(local.x, local.y + halfSize.y - pitch * (nearest + 0.5F), local.z);
    const Vec3 rung(halfSize.x, pitch * RungThickness / 2, halfSize.z);
    return Length(glm::max(glm::abs(offset) - rung, 0.0F));
}

float RoundingOf(Primitive primitive, Vec3 halfSize, float bevel) {
    const float most = std::min({halfSize.x, halfSize.y, halfSize.z});
    switch (primitive) {
        case Primitive::Box:
        case Primitive::Hexagon:
        case Primitive::Cylinder: return std::min(bevel, most);
        case Primitive::Capsule:
        case Primitive::Torus: return most;
        default: return 0;
    }
}

}  // namespace Engine
