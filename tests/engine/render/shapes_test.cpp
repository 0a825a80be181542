#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/render/shapes/solid_shapes.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

/// One of the meshes that the renderer may draw, and what it is called.
struct DrawnMesh {
    Primitive primitive;
    std::string name;
    Mesh mesh;
};

/// Every primitive at every detail, then cylinders with every kind of rim, then geodesic spheres.
std::vector<DrawnMesh> EveryDrawnMesh() {
    std::vector<DrawnMesh> meshes;
    for (int id = 0; id < (PrimitiveCount + RimCount + 1) * DetailCount; ++id) {
        const bool geodesic = id >= (PrimitiveCount + RimCount) * DetailCount;
        const bool rims = !geodesic && id >= PrimitiveCount * DetailCount;
        const int detail = id % DetailCount;
        const auto primitive = geodesic ? Primitive::Sphere
                               : rims   ? Primitive::Cylinder
                                        : static_cast<Primitive>(id / DetailCount);
        const auto rim = static_cast<Rim>(id / DetailCount - PrimitiveCount);
        meshes.push_back({primitive,
                          fmt::format("{} {}{}{}", EnumName(primitive), detail,
                                      rims ? fmt::format(" {}", EnumName(rim)) : "", geodesic ? " geodesic" : ""),
                          geodesic ? BuildGeodesicSphere(detail)
                          : rims   ? BuildCylinder(detail, rim)
                                   : BuildMesh(primitive, detail)});
    }
    return meshes;
}

/// Where the shaders put a vertex of a shape with these half-sizes and rounding.
Vec3 Place(const MeshVertex& vertex, Vec3 half, float rounding) {
    const float kept = rounding * (1 - vertex.stretches);
    return vertex.anchor * (half - kept) + vertex.normal * kept;
}

TEST(Meshes, FillTheirBoxAndAreClosedWithFacesTurnedOutwards) {
    const Vec3 half(2, 0.5F, 1);
    for (const auto& [primitive, name, mesh] : EveryDrawnMesh()) {
        SCOPED_TRACE(name);
        const auto corner = [&](size_t i) {
            return Place(mesh.vertices[mesh.indices[i]], half, RoundingOf(primitive, half, 0.1F));
        };
        Vec3 area(0), reach(0);
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            area += Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
            volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
            reach = glm::max(reach, glm::abs(corner(i)) / half);
        }
        EXPECT_LT(Length(area), 0.01F);
        EXPECT_LE(std::max({reach.x, reach.y, reach.z}), 1.1F);
        if (primitive != Primitive::Quad) EXPECT_GT(volume, 0.8F);
    }
}

class Shapes : public WorldTest {
protected:
    /// The solid of a case, well away from the origin.
    SceneObject& MakeCase(const char* fields, const char* shape) {
        return Make(
            fmt::format(R"({{"position": [3, 40, -7]{}{}, "Shape": {{{}}}}})", *fields ? ", " : "", fields, shape));
    }
};

TEST_F(Shapes, OnlyThoseThatChangedAreWorkedOutAgain) {
    SceneObject& row = Make(R"({"children": [{"repeat": 20, "position": ["$i", 0, 0], "Shape": {}}]})");
    SceneObject& cart = Make(R"({"children": [{"Shape": {"offset": [0, 1, 0]}, "Shape#wheel": {}}]})");
    ShapeIndex& index = Shared<ShapeIndex>();
    EXPECT_EQ(index.Refresh(), 22);
    EXPECT_EQ(index.Refresh(), 0);

    cart.SetPosition({0, 0, 5});
    cart.SetPosition({0, 0, 7});
    EXPECT_EQ(index.Refresh(), 2);
    row.Child(3).Destroy();
    row.Child(4).SetActive(false);
    Step();
    index.Refresh();

    Vec3 sum(0);
    for (const Vec4& sphere : index.Spheres()) sum += Vec3(sphere);
    EXPECT_EQ(sum, Vec3(190 - 3 - 4, 1, 14));
}

// A slot kept by someone else tells whether the same shape still holds it, enabled, and how often it has changed.
TEST_F(Shapes, TheIndexTellsWhoHoldsASlotAndHowOftenItChanged) {
    SceneObject& row = Make(R"({"children": [{"repeat": 3, "Shape": {}}]})");
    const ShapeIndex& index = Shared<ShapeIndex>();
    const auto shape = [&](int i) -> Shape& { return row.Child(i).Get<Shape>(); };
    const ShapeIndex::Tenancy first = index.TenancyOf(shape(0)), last = index.TenancyOf(shape(2));
    EXPECT_TRUE(index.Holds(first) && index.Holds(last));

    shape(2).SetSize(Vec3(2));
    row.Child(2).SetPosition({0, 3, 0});
    EXPECT_EQ(index.ChangesAt(last.slot), shape(2).Changes());

    // The last takes the place of the first.
    row.Child(0).SetActive(false);
    EXPECT_FALSE(index.Holds(first));
    EXPECT_FALSE(index.Holds(last));
    const ShapeIndex::Tenancy moved = index.TenancyOf(shape(2));
    EXPECT_TRUE(index.Holds(moved));
    EXPECT_EQ(moved.slot, first.slot);
    EXPECT_EQ(index.ChangesAt(moved.slot), shape(2).Changes());

    // Enabled again, a shape is a new holder even of the slot that it had.
    const ShapeIndex::Tenancy middle = index.TenancyOf(shape(1));
    row.Child(1).SetActive(false);
    row.Child(1).SetActive(true);
    EXPECT_EQ(index.TenancyOf(shape(1)).slot, middle.slot);
    EXPECT_FALSE(index.Holds(middle));
    EXPECT_TRUE(index.Holds(moved));
}

// A shape that appears is told of at once, and one that went again, or one of too many, is not.
TEST_F(Shapes, TheIndexTellsOfTheShapesEnabledSinceAskedWhileTheyLast) {
    SceneObject& row = Make(R"({"children": [{"repeat": 3, "active": false, "Shape": {}}]})");
    const ShapeIndex& index = Shared<ShapeIndex>();
    const auto addedSince = [&](uint64_t since) {
        std::vector<const Shape*> added;
        const bool isKnown = index.ForEachAddedSince(since, [&](const Shape& shape) { added.push_back(&shape); });
        return isKnown ? added : std::vector<const Shape*>{nullptr};
    };
    const uint64_t before = index.Additions();
    for (int i = 0; i < 3; ++i) row.Child(i).SetActive(true);
    row.Child(1).SetActive(false);
    EXPECT_THAT(addedSince(before), testing::ElementsAre(row.Child(0).Find<Shape>(), row.Child(2).Find<Shape>()));
    EXPECT_THAT(addedSince(index.Additions()), testing::IsEmpty());

    Make(R"({"children": [{"repeat": 300, "Shape": {}}]})");
    EXPECT_THAT(addedSince(before), testing::ElementsAre(nullptr));
}

TEST_F(Shapes, AMaterialChangesAllItsUsersButNoCopyOrOverride) {
    GetContent().AddFile("paint.json", R"({"type": "Material", "color": "#f00"})");
    const std::vector<Shape*> shapes =
        Make(R"({"children": [{"repeat": 3, "Shape": {"material": "paint"}}]})").FindAllInChildren<Shape>();
    const auto greens = [] {
        Shared<ShapeIndex>().Refresh();
        std::vector<int> values;
        for (const ShapeRecord& record : Shared<ShapeIndex>().Records()) values.push_back(record.instance.color.g);
        return values;
    };
    shapes[1]->OwnMaterial().SetColor({0, 0.2F, 0});
    shapes[2]->SetColor({0, 0.4F, 0});
    EXPECT_THAT(greens(), testing::ElementsAre(0, 51, 102));

    Material& paint = GetContent().Load<Material>("paint");
    paint.SetColor(Colors::Green);
    EXPECT_THAT(greens(), testing::ElementsAre(255, 51, 102));
    shapes[2]->SetMaterial(paint);
    EXPECT_THAT(greens(), testing::ElementsAre(255, 51, 255));
}

// What the camera may pass through: sticks, rings, small balls and flags, however they are scaled or turned.
TEST_F(Shapes, OnlySticksRingsSmallBallsAndFlagsAreThin) {
    const struct {
        const char* shape;
        bool isThin;
    } cases[] = {
        {R"("mesh": "Cylinder", "size": [0.36, 9, 0.36])", true},                        // a pole
        {R"("size": [13.4, 0.5, 0.8], "rotation": [0, 90, 0])", true},                   // a rail
        {R"("mesh": "Torus", "size": [8.4, 0.45, 8.4], "rotation": [90, 0, 0])", true},  // a hoop
        {R"("mesh": "Sphere", "size": 0.8)", true},                                      // a knob
        {R"("size": [0.95, 0.6, 0.05])", true},                                          // a pennant
        {R"("size": [6, 0.8, 1.4])", false},                                             // a lintel
        {R"("size": [12, 8, 0.3])", false},                                              // a wall
        {R"("mesh": "Sphere", "size": [3.2, 2.9, 3.2])", false},                         // a tree's crown
        {R"("mesh": "Torus", "size": [15, 1, 15])", false},                              // a thick ring
    };
    for (const auto& [shape, isThin] : cases) {
        const SceneObject& object = Make(fmt::format(R"({{"Shape": {{{}}}}})", shape));
        EXPECT_EQ(IsThin(object.Get<Shape>()), isThin) << shape;
    }
    const SceneObject& doubled = Make(R"({"scale": 3, "Shape": {"mesh": "Cylinder", "size": [0.36, 9, 0.36]}})");
    EXPECT_FALSE(IsThin(doubled.Get<Shape>())) << "a pole made three times as thick";
}

/// A point of a curved surface and the way out of it there.
struct SurfacePoint {
    Vec3 point;
    Vec3 outward;
};

/// `radius` out from the y axis at `degrees` from +x towards +z, and `height` up.
Vec3 Around(float degrees, float radius, float height = 0) {
    return {std::cos(Radians(degrees)) * radius, height, std::sin(Radians(degrees)) * radius};
}

SurfacePoint OnEllipsoid(Vec3 radii, float elevation, float azimuth, Vec3 center = Vec3(0)) {
    const Vec3 unit = Around(azimuth, std::cos(Radians(elevation)), std::sin(Radians(elevation)));
    return {center + unit * radii, Normalized(unit / radii)};
}

SurfacePoint Beside(Vec3 point, Vec3 outward) {
    return {point, Normalized(outward)};
}

/// A point on the surface of a solid, large, squashed or turned: between the corners of its coarser meshes, on its
/// flat sides, at its sharp corners and rims.
struct SolidSurface {
    const char* object;
    const char* shape;
    SurfacePoint surface;
};

std::vector<SolidSurface> SolidSurfaces() {
    return {
        {"", R"("mesh": "Sphere", "size": 20)", OnEllipsoid(Vec3(10), 22.5F, 30)},
        {"", R"("mesh": "Sphere", "size": 1)", OnEllipsoid(Vec3(0.5F), 22.5F, 30)},
        {R"("rotation": [10, 30, 0])", R"("mesh": "Sphere", "size": [20, 8, 12])", OnEllipsoid({10, 4, 6}, 20, 40)},
        {R"("scale": [2, 1, 1.5])", R"("mesh": "Sphere", "size": 4)", OnEllipsoid({4, 2, 3}, -35, 200)},
        {R"("rotation": [180, 0, 0])", R"("mesh": "Dome", "size": [18, 5, 9])",
         OnEllipsoid({9, 5, 4.5F}, 30, 20, {0, -2.5F, 0})},
        {"", R"("mesh": "Dome", "size": [18, 5, 9])", Beside({8.9F, -2.5F, 0}, Axis::Down)},
        {R"("rotation": [0, 0, 90])", R"("mesh": "Cylinder", "size": [16, 6, 10])",
         Beside(Around(15, 1, 1) * Vec3(8, 1, 5), Around(15, 1) / Vec3(8, 1, 5))},
        {"", R"("mesh": "Cylinder", "size": [16, 6, 16])", Beside({7.9F, 3, 0}, Axis::Up)},
        {"", R"("mesh": "Cylinder", "size": [16, 6, 16])", Beside({8, 3, 0}, {1, 1, 0})},
        {"", R"("mesh": "Capsule", "size": [3, 10, 3])", Beside(Around(30, 1.5F), Around(30, 1))},
        {"", R"("mesh": "Capsule", "size": [3, 10, 3])", OnEllipsoid(Vec3(1.5F), 50, 30, {0, 3.5F, 0})},
        // Halfway up the side, which runs from the rim to 0.06 of the radius out at 0.94 of the height up.
        {"", R"("mesh": "Cone", "size": [10, 12, 10])", Beside(Around(30, 2.65F, -0.18F), Around(30, 11.64F, 4.7F))},
        {"", R"("mesh": "Cone", "size": [10, 12, 10])", Beside({0, 6, 0}, Axis::Up)},
        {"", R"("mesh": "Torus", "size": [12, 1.2, 12])", Beside(Around(15, 4.8F), Around(15, -1))},
        {"", R"("mesh": "Torus", "size": [12, 1.2, 12])", Beside(Around(15, 6), Around(15, 1))},
        {R"("rotation": [0, 45, 0])", R"("mesh": "Box", "size": [12, 6, 8])", Beside({6, 3, 4}, {1, 1, 1})},
        {"", R"("mesh": "Box", "size": [12, 6, 8], "bevel": 0.5)", Beside({0, 3, 0}, Axis::Up)},
        // A corner of the sharp hexagon drawn far off, and a side of the chamfered one drawn near, which stands out.
        {"", R"("mesh": "Hexagon", "size": [8, 2, 8])", Beside(Around(30, 4), Around(30, 1))},
        {"", R"("mesh": "Hexagon", "size": [8, 2, 8])",
         Beside({3.88F * std::sqrt(3.0F) / 2 + 0.12F, 0, 0}, Axis::Right)},
        {"", R"("mesh": "Wedge", "size": [4, 6, 8])", Beside({0, 0, 0}, {0, 4, -3})},
        // The front of the lowest of a flight's rungs, 0.1 m thick every 0.25 m.
        {"", R"("mesh": "Rungs", "size": [1.5, 10, 0.1])", Beside({0.3F, -4.875F, 0.05F}, Axis::Forward)},
    };
}

/// Makes the solid of a case, and tells where a point `out` metres out from its surface point is.
struct PlacedCase {
    const SceneObject& object;
    SurfacePoint surface;

    Vec3 At(float out) const { return object.Position() + object.Rotation() * (surface.point + surface.outward * out); }
    Vec3 Turned(Vec3 way) const { return object.Rotation() * way; }
};

// Each solid, large, squashed and turned, is near exactly where its true surface comes within reach, and not a
// centimetre further: between the corners of its coarser meshes, on its flat sides, at its sharp corners and rims.
TEST_F(Shapes, ASolidIsReachedExactlyWhereItsSurfaceComesWithinReach) {
    constexpr float Reach = 0.35F;
    for (const auto& [fields, shape, surface] : SolidSurfaces()) {
        const PlacedCase placed{MakeCase(fields, shape), surface};
        const Shape& solid = placed.object.Get<Shape>();
        EXPECT_TRUE(Reaches(solid, placed.At(-0.01F), Reach)) << shape << ", just inside";
        EXPECT_TRUE(Reaches(solid, placed.At(Reach - 0.01F), Reach)) << shape << ", just within reach";
        EXPECT_FALSE(Reaches(solid, placed.At(Reach + 0.01F), Reach)) << shape << ", just beyond reach";
    }
    const SceneObject& ball = Make(R"({"Shape": {"mesh": "Sphere", "size": 20}})");
    EXPECT_TRUE(Reaches(ball.Get<Shape>(), Vec3(0), Reach)) << "deep inside";
}

// A line that passes a convex solid along its surface, 5 m either way of the point where it comes nearest, comes
// within reach of it exactly where that point does, and a line straight through reaches it wherever it starts.
TEST_F(Shapes, ALineReachesASolidExactlyWhereItComesWithinReach) {
    constexpr float Reach = 0.35F;
    for (const auto& [fields, shape, surface] : SolidSurfaces()) {
        if (std::string_view(shape).find("Torus") != std::string_view::npos) continue;
        const PlacedCase placed{MakeCase(fields, shape), surface};
        const PlacedSolid solid = placed.object.Get<Shape>().Placed();
        const Vec3 across = placed.Turned(Normalized(Cross(surface.outward, Vec3(0.3F, 0.8F, -0.5F))) * 5.0F);
        const auto passing = [&](float out) {
            return ReachesAlong(solid, placed.At(out) - across, placed.At(out) + across, Reach);
        };
        EXPECT_TRUE(passing(Reach - 0.01F)) << shape << ", passing just within reach";
        EXPECT_FALSE(passing(Reach + 0.01F)) << shape << ", passing just beyond reach";
        EXPECT_TRUE(ReachesAlong(solid, placed.At(3), placed.At(-0.01F), Reach)) << shape << ", into it";
    }
    // A ring is not convex: a line through its hole passes it, and one through its tube does not.
    const PlacedSolid ring = Make(R"({"Shape": {"mesh": "Torus", "size": [12, 1.2, 12]}})").Get<Shape>().Placed();
    EXPECT_FALSE(ReachesAlong(ring, {0, 5, 0}, {0, -5, 0}, Reach)) << "through the hole";
    EXPECT_TRUE(ReachesAlong(ring, {5.4F, 5, 0}, {5.4F, -5, 0}, Reach)) << "through the tube";
    EXPECT_FALSE(ReachesAlong(ring, {6 + Reach + 0.01F, 5, 0}, {6 + Reach + 0.01F, -5, 0}, Reach)) << "beside it";
    // Nor is a flight of rungs: a line straight through it between two rungs passes it, and one through a rung not.
    const PlacedSolid rungs = Make(R"({"Shape": {"mesh": "Rungs", "size": [1.5, 10, 0.1]}})").Get<Shape>().Placed();
    EXPECT_FALSE(ReachesAlong(rungs, {0, 0, 3}, {0, 0, -3}, 0.05F)) << "between the rungs";
    EXPECT_TRUE(ReachesAlong(rungs, {0, 0.125F, 3}, {0, 0.125F, -3}, 0.05F)) << "through a rung";
    EXPECT_FALSE(ReachesAlong(rungs, {0, 5.2F, 3}, {0, 5.2F, -3}, 0.05F)) << "over the top";
}

// The solid that the camera keeps out of holds every mesh that the renderer may draw for the shape, at every detail.
TEST_F(Shapes, EveryMeshThatMayBeDrawnLiesWithinItsSolid) {
    for (const auto& [primitive, name, mesh] : EveryDrawnMesh()) {
        if (primitive == Primitive::Quad) continue;
        const SceneObject& object =
            Make(fmt::format(R"({{"Shape": {{"mesh": "{}", "size": [6, 2, 4], "bevel": 0.3}}}})", EnumName(primitive)));
        const Shape& solid = object.Get<Shape>();
        const ShapeInstance instance = solid.Record().instance;
        for (const MeshVertex& vertex : mesh.vertices) {
            const Vec3 place = Place(vertex, instance.halfSize, instance.rounding);
            ASSERT_TRUE(Reaches(solid, place, 1e-3F))
                << name << " at " << place.x << ", " << place.y << ", " << place.z;
        }
    }
}

}  // namespace
}  // namespace Engine
