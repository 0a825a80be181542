#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/render/shapes/solid_shapes.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

TEST(Meshes, FillTheirBoxAndAreClosedWithFacesTurnedOutwards) {
    const Vec3 half(2, 0.5F, 1);
    // Every primitive at every detail, then cylinders with every kind of rim, then geodesic spheres.
    for (int id = 0; id < (PrimitiveCount + RimCount + 1) * DetailCount; ++id) {
        const bool geodesic = id >= (PrimitiveCount + RimCount) * DetailCount;
        const bool rims = !geodesic && id >= PrimitiveCount * DetailCount;
        const int detail = id % DetailCount;
        const auto primitive = geodesic ? Primitive::Sphere
                               : rims   ? Primitive::Cylinder
                                        : static_cast<Primitive>(id / DetailCount);
        const auto rim = static_cast<Rim>(id / DetailCount - PrimitiveCount);
        SCOPED_TRACE(fmt::format("{} {}{}{}", EnumName(primitive), detail,
                                 rims ? fmt::format(" {}", EnumName(rim)) : "", geodesic ? " geodesic" : ""));
        const Mesh mesh = geodesic ? BuildGeodesicSphere(detail)
                          : rims   ? BuildCylinder(detail, rim)
                                   : BuildMesh(primitive, detail);
        const auto corner = [&](size_t i) {
            const MeshVertex& vertex = mesh.vertices[mesh.indices[i]];
            const float rounding = RoundingOf(primitive, half, 0.1F) * (1 - vertex.stretches);
            return vertex.anchor * (half - rounding) + vertex.normal * rounding;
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

using Shapes = WorldTest;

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

}  // namespace
}  // namespace Engine
