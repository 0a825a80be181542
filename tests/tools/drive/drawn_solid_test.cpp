#include "tools/drive/sight/drawn_solid.h"

#include <gtest/gtest.h>

#include "engine/render/shapes/look.h"

namespace Drive {
namespace {

using Engine::Primitive;

/// A shape's record as a scene would make it, with the rounding that suits its size.
Engine::ShapeRecord RecordOf(Primitive primitive, Vec3 size, Engine::Pattern pattern = Engine::Pattern::None,
                             Engine::Pose pose = {}) {
    static Engine::Look look;
    look.pattern = pattern;
    pose.scale = size;
    const float bevel = std::min(std::min({size.x, size.y, size.z}) * 0.18F, 0.12F);
    return Engine::MakeRecord(primitive, pose, bevel, look, Engine::Colors::White);
}

/// A point `radius` from the centre, `azimuth` degrees round the y axis from +x and `elevation` above the middle.
Vec3 Polar(float radius, float azimuth, float elevation = 0) {
    const float a = Engine::Radians(azimuth), e = Engine::Radians(elevation);
    return Vec3(std::cos(a) * std::cos(e), std::sin(e), std::sin(a) * std::cos(e)) * radius;
}

struct PointCase {
    const char* name;
    Engine::ShapeRecord record;
    Vec3 point;
    bool isInside;
};

// Azimuth 30° and elevation 22.5° is the middle of a face of the coarsest sphere and cylinder meshes, whose flat
// faces lie 0.3 m to 0.7 m inside a 4 m sphere or a 3 m cylinder there: a test of that mesh calls points of the
// first cases outside, though the screen shows them inside.
TEST(DrawnSolid, TellsPointsJustInsideTheDrawnSurfaceFromThoseJustOutside) {
    const Engine::ShapeRecord sphere = RecordOf(Primitive::Sphere, Vec3(8));
    const Engine::ShapeRecord patternedSphere = RecordOf(Primitive::Sphere, Vec3(8), Engine::Pattern::Stripes);
    const Engine::ShapeRecord cylinder = RecordOf(Primitive::Cylinder, {6, 2, 6});
    const Engine::ShapeRecord box = RecordOf(Primitive::Box, Vec3(4));
    const Engine::ShapeRecord torus = RecordOf(Primitive::Torus, {4, 1, 4});
    const Engine::ShapeRecord slab = RecordOf(Primitive::Box, {3, 0.05F, 3});
    const Engine::ShapeRecord turned = RecordOf(Primitive::Box, {4, 1, 1}, Engine::Pattern::None,
                                                {{10, 0, 0}, Engine::AngleAxis(90, Engine::Axis::Up)});
    const std::vector<PointCase> cases{
        {"10 cm inside a 4 m sphere, between the coarse mesh's corners", sphere, Polar(3.9F, 30, 22.5F), true},
        {"5 cm outside the sphere", sphere, Polar(4.05F, 30, 22.5F), false},
        {"inside a patterned sphere, drawn on another mesh", patternedSphere, Polar(3.9F, 30, 22.5F), true},
        {"outside the patterned sphere", patternedSphere, Polar(4.05F, 30, 22.5F), false},
        {"10 cm inside a 3 m cylinder's side", cylinder, Polar(2.9F, 30), true},
        {"5 cm outside its side", cylinder, Polar(3.05F, 30), false},
        {"beyond its rounded rim, inside its box", cylinder, {2.98F, 0.98F, 0}, false},
        {"5 cm inside a face of a rounded box", box, {1.95F, 0.3F, -0.4F}, true},
        {"5 cm outside that face", box, {2.05F, 0.3F, -0.4F}, false},
        {"beyond its rounded corner, inside its box", box, Vec3(1.99F), false},
        {"in a torus's tube", torus, {0, 0.45F, 1.5F}, true},
        {"just above the tube", torus, {0, 0.55F, 1.5F}, false},
        {"in the torus's hole", torus, Vec3(0), false},
        {"in a slab 5 cm thick", slab, {0.5F, 0.015F, 1}, true},
        {"just over the slab", slab, {0.5F, 0.035F, 1}, false},
        {"along a turned and moved box's long side", turned, {10, 0, 1.9F}, true},
        {"along its short side", turned, {11.9F, 0, 0}, false},
    };
    DrawnSolid solid;
    for (const PointCase& test : cases) {
        solid.Build(test.record);
        EXPECT_EQ(solid.Contains(test.point), test.isInside) << test.name;
    }
}

TEST(DrawnSolid, MeasuresDepthAndLinesOfSightOnTheDrawnSurface) {
    DrawnSolid sphere;
    sphere.Build(RecordOf(Primitive::Sphere, Vec3(8)));
    EXPECT_NEAR(sphere.DistanceTo(Polar(3.9F, 30, 22.5F)), 0.1F, 0.03F);
    // The nearest flat face of the drawn sphere lies 3 cm inside its 4 m radius.
    EXPECT_NEAR(sphere.DistanceTo(Vec3(0)), 3.97F, 0.01F);

    const std::optional<float> hit = sphere.FirstHit({0, 5, 0.3F}, {0, -5, 0.3F});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(*hit * 10, 5 - std::sqrt(16 - 0.09F), 0.03F);
    EXPECT_FALSE(sphere.FirstHit({0, 5, 4.1F}, {0, -5, 4.1F})) << "a line beside the sphere";
    EXPECT_FALSE(sphere.FirstHit({0, 9, 0}, {0, 4.2F, 0})) << "a line that stops short of it";
}

TEST(DrawnSolid, FindsASurfaceThatCutsThroughARectangleWhoseCornersAreClear) {
    DrawnSolid slab;
    slab.Build(RecordOf(Primitive::Box, {3, 0.05F, 3}));
    const Quad upright{Vec3(0, -0.1F, 0), Vec3(0.4F, -0.1F, 0), Vec3(0.4F, 0.1F, 0), Vec3(0, 0.1F, 0)};
    EXPECT_TRUE(slab.Crosses(upright));
    EXPECT_FALSE(std::ranges::any_of(upright, [&](Vec3 corner) { return slab.Contains(corner); }));

    Quad above = upright;
    for (Vec3& corner : above) corner.y += 0.2F;
    EXPECT_FALSE(slab.Crosses(above));
    Quad beside = upright;
    for (Vec3& corner : beside) corner.x += 1.7F;
    EXPECT_FALSE(slab.Crosses(beside));
}

}  // namespace
}  // namespace Drive
