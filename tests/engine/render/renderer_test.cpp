/*
 * Renders small scenes into an offscreen window and judges them by the colour of single pixels or
 * by the renderer's counts of draw calls and triangles. A test plays a scene, calls Draw, and then
 * asks At for the colour at a point in the world. Colours are compared with wide margins, or with
 * another pixel of the scene, so that exact shades don't matter. The last test checks BlobColumn's
 * arithmetic and draws nothing.
 */
#include "engine/render/renderer.h"

#include "engine/platform/app_window.h"
#include "engine/render/art/bitmap.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/shapes/shape.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class SlowRenderer : public WorldTest {
protected:
    static constexpr glm::ivec2 Size{320, 180};

    // Reads the picture back at once. At looks into this copy, so a change to the scene shows only
    // after another Draw.
    void Draw() {
        _renderer.Draw(world, Size);
        _frame = _renderer.ReadFrame();
    }
    // Projects through the main camera as it is now, so the camera must not move between Draw and
    // At. The point has to lie within the picture.
    Rgba8 At(Vec3 point) {
        const glm::ivec3 pixel = Camera::Main()->ViewAt(Size).ToScreen(point);
        return _frame.At(pixel.x, pixel.y);
    }

    // Declared before the renderer, so the window is made first and destroyed last.
    AppWindow _window{{.width = Size.x, .height = Size.y, .offscreen = true}};
    Renderer _renderer{Renderer::Output::Offscreen};
    Bitmap _frame{Size};
};

// With the sun straight overhead, the block's shadow falls on the floor right below it, at the
// origin. The floor's top is at height 0, and its point at x = -5 is in full light, which makes it
// the measure for both shadows.
TEST_F(SlowRenderer, ShapesShowTheirColoursCastShadowsAndObeyTheCullingMask) {
    PlayScene(R"([{"Environment": {"sunHeight": 90}}, {"position": [0, 4, -10], "rotation": [15, 0, 0], "Camera": {}},
                  {"position": [0, -0.5, 0], "Shape": {"size": [20, 1, 8], "color": "#ccc"}},
                  {"name": "Block", "position": [0, 3, 0], "Shape": {"size": 2, "color": "#f00"}},
                  {"position": [5, 0.1, 0], "BlobShadow": {"size": 1.5}}])");
    Draw();
    const int sunlit = At({-5, 0, 0}).r;
    EXPECT_GT(At({0, 3, -1}).r, At({0, 3, -1}).b + 100);
    EXPECT_LT(At({0, 0, 0}).r, sunlit - 30);
    EXPECT_LT(At({5, 0, 0}).r, sunlit - 30);

    world.FindObject("Block")->SetLayer(7);
    Camera::Main()->cullingMask = LayerMask::All().Without(7);
    Draw();
    // Where the block's red front was, the bluer sky shows. The next line expects its shadow gone
    // too, the floor being within 8 of its sunlit shade.
    EXPECT_LT(At({0, 3, -1}).r, At({0, 3, -1}).b);
    EXPECT_NEAR(At({0, 0, 0}).r, sunlit, 8);
}

TEST_F(SlowRenderer, ACameraThatWaitsForALeadShowsOnlyTheSkyUntilOneLeadsIt) {
    PlayScene(R"([{"position": [0, 4, -10], "Camera": {"waitsForLead": true}},
                  {"position": [0, 3, 0], "Shape": {"size": 2, "color": "#f00"}},
                  {"name": "View", "active": false, "position": [0, 4, -10], "VirtualCamera": {}}])");
    Draw();
    EXPECT_LT(At({0, 3, -1}).r, At({0, 3, -1}).b);
    // "View" stands where the camera already is, so the picture changes only because something
    // leads now. The Step lets the camera take up the lead before drawing.
    world.FindObject("View")->SetActive(true);
    Step();
    Draw();
    EXPECT_GT(At({0, 3, -1}).r, At({0, 3, -1}).b + 100);
}

TEST_F(SlowRenderer, PicturesFromFilesAndFromCamerasStandUpright) {
    // Only the upper left quarter is red, so a picture that is mirrored or upside down shows it in
    // the wrong corner.
    GetContent().AddFile("flag.svg", R"(<svg width="8" height="8"><rect width="4" height="4" fill="#f00"/></svg>)");
    // Gives the second camera a picture to draw into. That camera stands 500 up, far out of the
    // main one's view, with a red box up and to the left in front of it, so both quads should look
    // alike.
    GetContent().AddFile("screen.svg", R"(<svg width="8" height="8"/>)");
    PlayScene(R"([{"position": [0, 0, -6], "Camera": {}},
                  {"position": [-2, 0, 0], "Shape": {"mesh": "Quad", "size": 4, "texture": "flag"}},
                  {"position": [2, 0, 0], "Shape": {"mesh": "Quad", "size": 4, "texture": "screen"}},
                  {"position": [0, 500, 0], "Camera": {"texture": "screen", "textureSize": 64},
                   "Shape": {"offset": [-0.6, 0.6, 2], "color": "#f00"}}])");
    Draw();
    for (const float x : {-2.0F, 2.0F}) {
        const auto isRed = [&](float right, float up) {
            return At({x + right, up, 0}).r > At({x + right, up, 0}).b + 100;
        };
        EXPECT_TRUE(isRed(-1, 1));
        EXPECT_FALSE(isRed(1, 1) || isRed(-1, -1));
    }
}

TEST_F(SlowRenderer, ACrowdSharesDrawCallsAndWhatIsOutOfSightCostsNothing) {
    const auto statsWith = [&](int count, int z) {
        PlayScene(fmt::format(
            R"([{{"Camera": {{}}}}, {{"repeat": {}, "position": ["$i / 100", 0, {}], "Shape": {{"size": 8}}}}])", count,
            z));
        Draw();
        return _renderer.Stats();
    };
    // A scene with no shapes is the base, and 300 shapes may add just one draw call to it.
    EXPECT_EQ(statsWith(300, 100).drawCalls, statsWith(0, 0).drawCalls + 1);
    // At z = -200 the crowd is behind the camera, so it must add no triangles.
    EXPECT_EQ(statsWith(300, -200).triangles, statsWith(0, 0).triangles);
}

TEST_F(SlowRenderer, AShapeOutOfSightCastsOnlyAShadowThatFallsIntoSight) {
    // The sun stands low in -x, so shadows run along +x and down. The boxes are all beside the picture.
    const auto trianglesWithBoxAt = [&](Vec3 at) {
        PlayScene(fmt::format(R"([{{"Environment": {{"sunHeight": 30, "sunBearing": 270}}}}, {{"Camera": {{}}}},
                                 {{"position": [{}, {}, {}], "Shape": {{"size": 4}}}}])",
                              at.x, at.y, at.z));
        Draw();
        return _renderer.Stats().triangles;
    };
    // A box so far to the side adds neither itself nor a shadow, which leaves the count of the
    // bare scene.
    const int nothing = trianglesWithBoxAt({1000, 0, 0});
    // The last box is 30 up. With the sun 30 degrees high, its shadow travels 30 / tan(30°) = 52
    // along x while it falls that far, so it lands near (0, 0, 23), in front of the camera.
    const struct {
        Vec3 at;
        bool casts;
    } cases[] = {{{16, 0, 8}, false}, {{-16, 0, 8}, true}, {{-52, 30, 23}, true}};  // The last from far up the sunbeam.
    for (const auto& [at, casts] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", at.x, at.y, at.z));
        EXPECT_EQ(trianglesWithBoxAt(at) > nothing, casts);
    }
}

// A faded model lets the wall behind it show, as one pane: where one of its parts stands behind another, the picture
// is the same as where there is only one. Its parts share their draw calls.
TEST_F(SlowRenderer, AFadedModelShowsWhatIsBehindItThroughOnePaneInAFewDrawCalls) {
    // Seen from the camera, the second part stands behind the right half of the first. At x = -1
    // the view passes through one part and at x = 1 through two. The 30 small cubes below are
    // there for the count of draw calls.
    PlayScene(R"([{"Environment": {"sunHeight": 90}}, {"position": [0, 0, -10], "Camera": {}},
                  {"position": [0, 0, 4], "Shape": {"size": [30, 20, 1], "color": "#f00"}},
                  {"name": "Model", "children": [
                    {"Shape": {"size": [4, 2, 0.5], "color": "#00f"}},
                    {"position": [1, 0, 1], "Shape": {"size": [2, 2, 0.5], "color": "#00f"}},
                    {"repeat": 30, "position": ["$i * 0.1 - 6", -3, 0], "Shape": {"size": 0.5, "color": "#00f"}}]}])");
    Draw();
    const RenderStats whole = _renderer.Stats();
    EXPECT_GT(At({-1, 0, -0.25F}).b, At({-1, 0, -0.25F}).r + 100);

    world.FindObject("Model")->ForEachInChildren<Shape>([](Shape& shape) { shape.SetOpacity(0.3F); });
    Draw();
    const Rgba8 single = At({-1, 0, -0.25F}), doubled = At({1, 0, -0.25F});
    EXPECT_GT(single.r, single.b + 40) << "the wall shows through";
    // If each part were blended on its own, two at opacity 0.3 would cover 1 - 0.7 * 0.7 = 0.51 of
    // the wall here, and not 0.3.
    EXPECT_NEAR(doubled.r, single.r, 3);
    EXPECT_NEAR(doubled.b, single.b, 3);
    EXPECT_LE(_renderer.Stats().drawCalls, whole.drawCalls + 1) << "a pass for the depth, and one for the colour";
}

TEST(BlobColumn, TakesInTheShapesThatItDarkensAndNoOthers) {
    // Radius 1, cast from height 10 and reaching 30 down, to -20. A sphere of radius 0.5 touches
    // it up to 1.5 from the axis, so 1.4 is in and 1.6 out. The one at -21 has its top at -20.5,
    // just too deep.
    const BlobColumn blob{{0, 10, 0, 1}, 30};
    const struct {
        Vec4 sphere;
        bool touches;
    } cases[] = {{{0, 0, 0, 0.5F}, true},      // Straight below.
                 {{1.4F, 8, 0, 0.5F}, true},   // Its edge reaches under the rim.
                 {{1.6F, 8, 0, 0.5F}, false},  // Beside it.
                 {{0, 11, 0, 0.5F}, false},    // Above where it is cast from.
                 {{0, -21, 0, 0.5F}, false}};  // Deeper than it reaches.
    for (const auto& [sphere, touches] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", sphere.x, sphere.y, sphere.z));
        EXPECT_EQ(blob.Touches(sphere), touches);
    }
    // A column left at its defaults darkens nothing, not even a sphere this large around the
    // origin.
    EXPECT_FALSE(BlobColumn{}.Touches({0, 0, 0, 100}));
}

}  // namespace
}  // namespace Engine
