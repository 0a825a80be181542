#include "tools/drive/sight/screen_share.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace Drive {
namespace {

using Engine::Vec3;

/// Two triangles of a rectangle, from its corners in order round it.
std::vector<Vec3> Rectangle(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return {a, b, c, a, c, d};
}

/// An upright board, `left` to `right` across and `bottom` to `top` high, `ahead` metres in front of the eye.
std::vector<Vec3> Board(float left, float right, float bottom, float top, float ahead) {
    return Rectangle({left, bottom, ahead}, {right, bottom, ahead}, {right, top, ahead}, {left, top, ahead});
}

// The eye at the origin looks along +z with a field of view of 90 degrees from the bottom of the picture to its top,
// so that at 4 m ahead the picture is 8 m high.
TEST(HeightShare, MeasuresWhatTheViewShowsOfTheTriangles) {
    const Engine::Lens lens{.fieldOfView = 90, .nearClip = 0.2F};
    const Engine::View view({0, 0, 0}, Engine::Quat(), lens, {1280, 720});
    // Where the floor 2 m below, which runs from behind the eye, meets the bottom edge of the picture.
    const float floorRow = 360 + 2 * view.focalLength / 10;
    const struct {
        const char* name;
        std::vector<Vec3> corners;
        float share;
    } cases[] = {
        {"a board in the middle", Board(-1, 1, -1, 1, 4), 0.25F},
        {"one as high, twice as far", Board(-1, 1, -1, 1, 8), 0.125F},
        {"one that reaches past the top", Board(-1, 1, -1, 20, 4), 0.5F + 1 / 8.0F},
        {"a floor from behind the eye to 10 m ahead", Rectangle({-1, -2, -3}, {1, -2, -3}, {1, -2, 10}, {-1, -2, 10}),
         (720 - floorRow) / 720},
        {"one wholly beside the picture", Board(30, 31, -1, 1, 4), 0},
        {"one wholly behind the eye", Board(-1, 1, -1, 1, -4), 0},
        {"one nearer than the near plane", Board(-1, 1, -1, 1, 0.1F), 0},
        {"nothing", {}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_NEAR(HeightShare(view, lens.nearClip, each.corners), each.share, 0.002F);
    }
}

// The eye turned to look straight down sees a board on the ground as it would see one ahead.
TEST(HeightShare, TurnsWithTheView) {
    const Engine::Lens lens{.fieldOfView = 90, .nearClip = 0.2F};
    const Engine::View view({0, 4, 0}, Engine::AngleAxis(90, Engine::Axis::Right), lens, {1280, 720});
    const std::vector<Vec3> ground = Rectangle({-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1});
    EXPECT_NEAR(HeightShare(view, lens.nearClip, ground), 0.25F, 0.002F);
}

// A ball held by the rows found so far could show nothing beyond them, so that what it holds needs no look.
TEST(HeightShare, TellsABallThatCanShowNothingMore) {
    const Engine::Lens lens{.fieldOfView = 90, .nearClip = 0.2F};
    const Engine::View view({0, 0, 0}, Engine::Quat(), lens, {1280, 720});
    ShownRows rows(view, lens.nearClip);
    EXPECT_FALSE(rows.Holds({0, 0, 4}, 0.5F)) << "nothing found yet";
    const std::vector<Vec3> board = Board(-1, 1, -1, 1, 4);
    rows.Add(board);
    const struct {
        const char* name;
        Vec3 center;
        float radius;
        bool isHeld;
    } cases[] = {
        {"within the board's rows", {0, 0, 4}, 0.5F, true},
        {"far off, small", {3, 0, 40}, 1, true},
        {"reaching over the board's top", {0, 0.9F, 4}, 0.5F, false},
        {"below it, nearer", {0, -0.5F, 2}, 0.2F, false},
        {"as wide as it, but nearer the eye, so showing taller", {0, 0, 2}, 0.99F, false},
        {"through the near plane", {0, 0, 0.3F}, 0.2F, false},
        {"round the eye", {0, 0, 0}, 1, false},
        {"steeply above the view", {0, 40, 1}, 0.5F, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(rows.Holds(each.center, each.radius), each.isHeld);
    }
}

}  // namespace
}  // namespace Drive
