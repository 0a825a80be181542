#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/render/cameras/view_dodge.h"

namespace Engine {
namespace {

using Room = ViewSurroundings::Room;

/// A world in which each swing that the dodge may try has a room of its own, and every other swing, such as those that
/// it eases through, has `elsewhere`.
class Rooms : public ViewSurroundings {
public:
    using BySwing = std::map<std::pair<float, float>, Room>;

    Room elsewhere;
    BySwing bySwing;

    Rooms(Room elsewhere, BySwing bySwing = {}) : elsewhere(elsewhere), bySwing(std::move(bySwing)) {}

    Vec3 Back(Vec2 swing) const override { return {swing.x, swing.y, 1}; }
    Room RoomAlong(Vec3 back) override {
        const auto found = bySwing.find({back.x, back.y});
        return found == bySwing.end() ? elsewhere : found->second;
    }
};

constexpr float Least = 3, Far = 7.5F, Nearest = 1.2F;  // Metres.
constexpr float Frame = 1 / 60.0F;                      // Seconds.

Vec2 SwingFor(ViewDodge& dodge, Rooms& world, int frames, float least = Least) {
    Vec2 swing{0};
    for (int frame = 0; frame < frames; ++frame) swing = dodge.Swing(world, least, Far, Nearest, Frame);
    return swing;
}

void ExpectSwing(Vec2 swing, Vec2 expected) {
    EXPECT_NEAR(swing.x, expected.x, 0.05F);
    EXPECT_NEAR(swing.y, expected.y, 0.05F);
}

/// A dodge that has swung over what blocks the way back, 20 degrees down, and settled there.
ViewDodge SettledOver(Rooms& world) {
    ViewDodge dodge;
    ExpectSwing(SwingFor(dodge, world, 90), {0, 20});
    return dodge;
}

/// The swing after some frames of a dodge that starts afresh in a world with the way straight back given.
Vec2 FreshSwing(Room behind, Rooms world, int frames, float least = Least, Vec2 pitchRoom = ViewDodge{}.pitchRoom) {
    world.bySwing[{0, 0}] = behind;
    ViewDodge dodge;
    dodge.pitchRoom = pitchRoom;
    return SwingFor(dodge, world, frames, least);
}

// Each case gives the way straight back, the swings that differ from everywhere else, and the swing that the camera
// has after some frames.
TEST(ViewDodge, SwingsToTheViewThatSeesFarthestForTheLeastTurn) {
    const struct {
        const char* name;
        Room behind;
        Room elsewhere;
        Rooms::BySwing rooms;
        Vec2 pitchRoom;
        int frames;
        Vec2 expected;
    } cases[] = {
        {"clear behind, it stays", {7.5F, 7.5F}, {1, 1}, {{{0, 20}, {7.5F, 7.5F}}}, {60, 20}, 30, {0, 0}},
        {"a wall behind, it cuts over it, for on the way it would be in the head",
         {1, 1},
         {1, 1},
         {{{0, 20}, {7.5F, 7.5F}}},
         {60, 20},
         1,
         {0, 20}},
        {"over costs less than round",
         {1, 1},
         {2, 2},
         {{{0, 20}, {7.5F, 7.5F}}, {{-35, 5}, {7.5F, 7.5F}}},
         {60, 20},
         90,
         {0, 20}},
        {"round, when over sees too little",
         {1, 1},
         {2, 2},
         {{{0, 20}, {4, 4}}, {{-35, 5}, {9, 9}}},
         {60, 20},
         90,
         {-35, 5}},
        {"turning sideways is dearer than looking down",
         {1, 1},
         {2, 2},
         {{{-35, 5}, {7.5F, 7.5F}}, {{0, 40}, {7.5F, 7.5F}}},
         {60, 20},
         90,
         {0, 40}},
        {"a view that stands back but hides the body is no good",
         {1, 1},
         {2, 2},
         {{{0, 20}, {7.5F, 2.5F}}, {{110, 15}, {7.5F, 7.5F}}},
         {60, 20},
         120,
         {110, 15}},
        {"no good view: the one that sees most",
         {2, 0},
         {2, 0},
         {{{70, 10}, {2, 2.5F}}, {{0, 40}, {2, 1}}},
         {60, 20},
         90,
         {70, 10}},
        {"only a moving part hides the body from behind: it stays",
         {7.5F, 1, 7.5F},
         {2, 2},
         {{{0, 20}, {7.5F, 7.5F}}},
         {60, 20},
         90,
         {0, 0}},
        {"a pitch beyond the limit is clamped", {1, 1}, {1, 1}, {{{0, 10}, {7.5F, 7.5F}}}, {10, 20}, 1, {0, 10}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ExpectSwing(FreshSwing(each.behind, {each.elsewhere, each.rooms}, each.frames, Least, each.pitchRoom),
                    each.expected);
    }
}

// A view turned past a right angle turns the controls round, so that a player who holds forward walks back the way
// they came: it is taken to see the body whole, never only to stand farther back than a view that keeps them would.
TEST(ViewDodge, TurnsTheControlsRoundOnlyToShowTheBodyWhole) {
    constexpr float StandBack = 5;  // Metres that the game's cameras would rather stand back.
    const struct {
        const char* name;
        Rooms::BySwing rooms;
        Vec2 expected;
    } cases[] = {
        {"over the wall, nearer, rather than from in front",
         {{{0, 20}, {4, 4}}, {{0, 40}, {4, 4}}, {{110, 15}, {7.5F, 7.5F}}},
         {0, 20}},
        {"from in front, when no other view shows it whole",
         {{{0, 20}, {2.5F, 2.5F}}, {{110, 15}, {7.5F, 7.5F}}},
         {110, 15}},
        {"round the side, which keeps forward ahead", {{{0, 20}, {4, 4}}, {{70, 10}, {7.5F, 7.5F}}}, {70, 10}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ExpectSwing(FreshSwing({1, 1}, {{2, 2}, each.rooms}, 120, StandBack), each.expected);
    }
}

// Where the way there shows the body with room to stand back, the camera eases there rather than cuts; it stays
// swung until the way behind is clearly better, so that it does not flip between two views, and eases back.
// A view nearer than the least that frames the body small, as one that looks down on it, is good enough to stay in;
// one that frames it as large, as from below, is not, nor is one nearer than 3 m, however small it frames the body.
TEST(ViewDodge, StaysInANearerViewThatFramesTheBodySmall) {
    constexpr float Ideal = 5;  // Metres.
    const struct {
        const char* name;
        Room behind;
        Vec2 expected;
    } cases[] = {
        {"small in the picture", {3.9F, 3.9F, 3.9F, 0.39F}, {0, 0}},
        {"large in the picture", {3.9F, 3.9F, 3.9F, 0.45F}, {0, 40}},
        {"too near, however small", {2.5F, 2.5F, 2.5F, 0.1F}, {0, 40}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Rooms world({1, 1}, {{{0, 40}, {7.5F, 7.5F, 7.5F, 0.1F}}});
        ExpectSwing(FreshSwing(each.behind, world, 90, Ideal), each.expected);
    }
}

TEST(ViewDodge, EasesThroughViewsThatShowTheBodyAndKeepsItsSwingUntilTheWayBehindIsClear) {
    Rooms world{{4, 4}, {{{0, 0}, {1, 1}}, {{0, 20}, {7.5F, 7.5F}}}};
    ViewDodge dodge;
    const Vec2 first = SwingFor(dodge, world, 1);
    EXPECT_GT(first.y, 0);
    EXPECT_LT(first.y, 10) << "it eases";
    EXPECT_NEAR(SwingFor(dodge, world, 90).y, 20, 0.05F);

    world.bySwing[{0, 0}] = {3.5F, 3.5F};
    EXPECT_NEAR(SwingFor(dodge, world, 30).y, 20, 0.05F) << "behind is good, but hardly better";
    world.bySwing[{0, 0}] = {5, 5};
    const Vec2 easing = SwingFor(dodge, world, 32);  // Once the way behind has stayed clear for half a second.
    EXPECT_GT(easing.y, 10) << "it eases back";
    EXPECT_LT(easing.y, 19.5F) << "it eases back";
    EXPECT_NEAR(SwingFor(dodge, world, 90).y, 0, 0.05F);
}

// Easing through views that leave no room to stand back would bring the camera in to the body on the way: once the
// swing that it goes to is settled, a frame on, it cuts there instead, and its distance is to come out at once with it.
// Where only a moving part leaves no room, or the view it goes to is no better, it eases.
TEST(ViewDodge, CutsRatherThanEaseThroughViewsWithoutRoomToStandBack) {
    const struct {
        const char* name;
        Room elsewhere;
        Room over;
        bool cuts;
    } cases[] = {
        {"no room on the way", {2, 2, 2}, {7.5F, 7.5F, 7.5F}, true},
        {"only a moving part leaves no room on the way", {7.5F, 2, 7.5F}, {7.5F, 7.5F, 7.5F}, false},
        {"no more room where it goes", {2, 2, 2}, {2.5F, 2.5F, 2.5F}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Rooms world{each.elsewhere, {{{0, 0}, {1, 1}}, {{0, 20}, each.over}}};
        ViewDodge dodge;
        EXPECT_LT(SwingFor(dodge, world, 1).y, 10) << "the frame that chose it eases";
        EXPECT_FALSE(dodge.HasCut());
        const Vec2 next = SwingFor(dodge, world, 1);
        EXPECT_EQ(dodge.HasCut(), each.cuts);
        EXPECT_EQ(std::abs(next.y - 20) < 0.05F, each.cuts);
        SwingFor(dodge, world, 1);
        EXPECT_FALSE(dodge.HasCut()) << "only the frame of the cut";
    }
}

// A camera boxed in everywhere does not search every frame, but it finds a view that opens soon after.
TEST(ViewDodge, FindsAViewThatOpensWhileItIsBoxedIn) {
    Rooms world{{1, 0}};
    ViewDodge dodge;
    EXPECT_EQ(SwingFor(dodge, world, 30), Vec2(0));
    world.bySwing[{35, 5}] = {7.5F, 7.5F};
    EXPECT_NEAR(SwingFor(dodge, world, 7).x, 35, 0.05F) << "within a tenth of a second, and cut to at once";
}

// A body that tumbles in and out of what hides it from behind clears the way behind for a few frames at a time: the
// camera keeps a swing that still shows it rather than swing to and fro, and goes back once the way stays clear.
TEST(ViewDodge, KeepsItsSwingWhileTheWayBehindClearsOnlyForMoments) {
    Rooms world{{2, 2}, {{{0, 0}, {1, 1}}, {{0, 20}, {7.5F, 7.5F}}}};
    ViewDodge dodge = SettledOver(world);
    for (int flicker = 0; flicker < 6; ++flicker) {
        world.bySwing[{0, 0}] = {7.5F, 7.5F};
        EXPECT_NEAR(SwingFor(dodge, world, 10).y, 20, 0.1F) << "clear for a moment " << flicker;
        world.bySwing[{0, 0}] = {1, 1};
        EXPECT_NEAR(SwingFor(dodge, world, 5).y, 20, 0.1F) << "blocked again " << flicker;
    }
    world.bySwing[{0, 0}] = {7.5F, 7.5F};
    EXPECT_NEAR(SwingFor(dodge, world, 120).y, 0, 0.05F) << "clear for good";
}

// A swing that stands back but stops showing the body, as when it tumbles through a bush and is hidden from everywhere,
// is kept rather than cut to a view that shows no more; it gives way to a view that shows the body once one opens.
TEST(ViewDodge, KeepsALostSwingUntilAViewShowsTheBody) {
    Rooms world{{2, 0}, {{{0, 0}, {7.5F, 0}}, {{0, 20}, {7.5F, 7.5F}}}};
    ViewDodge dodge = SettledOver(world);
    world.bySwing[{0, 20}] = {7.5F, 0};
    EXPECT_NEAR(SwingFor(dodge, world, 30).y, 20, 0.05F) << "nothing shows the body";
    world.bySwing[{35, 5}] = {7.5F, 7.5F};
    ExpectSwing(SwingFor(dodge, world, 7), {35, 5});
}

}  // namespace
}  // namespace Engine
