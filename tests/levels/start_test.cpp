/*
 * Follows a level from the scene request to the moment of play: chunks that arrive over several
 * frames, a chunk that cannot be built, and camera intros that hold the controls. These tests load
 * variants of the tower scene and look at the game between BeginLoad and AwaitStart. The fades and
 * flashes at the end are tested in a bare world without the game.
 */
#include "engine/render/cameras/virtual_camera.h"
#include "engine/ui/image.h"
#include "levels/hud/screen_effects.h"
#include "tests/levels/level_test.h"
#include "tests/support/world_test.h"

namespace Cragspire {
namespace {

using LevelStart = LevelTest;

TEST_F(LevelStart, ChunksArriveThreeAFrameInTheirOrder) {
    for (int i = 0; i < 7; ++i) GetContent().AddFile(fmt::format("levels/Many/chunks/{}.json", i), "{}");
    AddTower("Many", R"("children": [])");
    BeginLoad("Many");
    ASSERT_TRUE(RunUntil([&] { return At("Chunks").ChildCount() > 0; }));
    // The wait above ends in the frame of the first three chunks; each step adds up to three more,
    // so seven chunks make 3, 6 and 7.
    for (const size_t count : {3U, 6U, 7U}) {
        EXPECT_EQ(At("Chunks").ChildCount(), count);
        Step();
    }
    EXPECT_EQ(At("Chunks").Child(6).Name(), "6");
}

TEST_F(LevelStart, ADamagedChunkLeadsBackToTheMenu) {
    // Valid JSON that names an unknown component. The load must end in the menu with the
    // transition over, and not stay stuck on the way.
    GetContent().AddFile("levels/TestTower/chunks/bad.json", R"({"NoSuchThing": {}})");
    BeginLoad();
    EXPECT_TRUE(RunUntil([&] { return GetWorld().SceneName() == "MainMenu" && !Transitions().IsBusy(); }));
    EXPECT_NE(TakeErrors().find("NoSuchThing"), std::string::npos);
}

struct Intro {
    std::string name;
    std::string json;  ///< Its flight ends at x = 30.
};

class Intros : public LevelTest, public testing::WithParamInterface<Intro> {};

TEST_P(Intros, HoldTheControlsOfAPlayerAtTheBottomAndOfNoOther) {
    AddTower("Show", R"("children": [)" + GetParam().json + "]");
    BeginLoad("Show");
    // The flight goes from x = 0 to 30, so beyond 20 it is well under way but the start is not
    // done.
    ASSERT_TRUE(RunUntil([&] { return At("Camera").Position().x > 20; }));
    EXPECT_FALSE(Resolve<Input::PlayerInputSystem>().Gameplay.IsEnabled());
    EXPECT_FALSE(Transitions().IsBusy()) << "the flight is not hidden behind the overlay";
    AwaitStart();
    EXPECT_NEAR(At("Intro/Camera").Position().x, 30, 1);
    EXPECT_EQ(&VirtualCamera::Live()->Object(), &At("CameraPC"));

    // With progress stored the player is no longer at the bottom, so the intro is skipped and its
    // camera stays near x = 0.
    Store().Save("ShowProgress", 1);
    Enter("Show");
    EXPECT_LT(At("Intro/Camera").Position().x, 1);
    EXPECT_EQ(&VirtualCamera::Live()->Object(), &At("CameraPC"));
}

// Three ways to describe the same flight from x = 0 to 30: a path, child points and a spline.
INSTANTIATE_TEST_SUITE_P(
    Each, Intros,
    testing::Values(
        Intro{
            "FlyOver",
            R"({"template": "levels/common/fly_over", "with": {"seconds": 1, "path": [[0, 9, 0], [30, 9, 0]], "look": [[0, 0, 40], [0, 0, 1]]}})"},
        Intro{"ViewPoints", R"({"template": "levels/common/fly_through", "with": {"seconds": 1, "slowSeconds": 0.5},
        "children": [{"name": "A"}, {"name": "B", "position": [5, 9, 0]}, {"name": "C", "position": [30, 9, 0]}]})"},
        Intro{"Spline", R"({"template": "levels/common/fly_through", "with": {"seconds": 1, "views": []},
        "Spline": {"points": [[0, 9, 0], [30, 9, 0]]}, "LevelPresent": {"_useSplines": true, "_splineContainer": "."}})"}),
    [](const auto& intro) { return intro.param.name; });

using ScreenEffects = WorldTest;

TEST_F(ScreenEffects, ANewFadeOrFlashReplacesTheRunningOne) {
    using namespace MOSSGATE::StrideKit;
    registry.AddAll<Fader, Flash>();
    // Fader and Flash work on the alpha of the same image, which starts out clear.
    SceneObject& cover = Make(R"({"Image": {"color": "#00000000"}, "Fader": {}, "Flash": {}})");
    const auto alpha = [&] { return cover.Get<Image>().GetColor().a; };
    std::string calls;
    Fader::instance()->FadeOut([&] { calls += "out"; });
    Run(0.5F);
    EXPECT_NEAR(alpha(), 0.5, 0.05);
    Fader::instance()->FadeIn([&] { calls += "in"; });
    Run(1);
    // The cover is already clear, so there is nothing to fade and the callback runs within the
    // call.
    Fader::instance()->FadeIn([&] { calls += ", at once"; });
    // "out" is missing because a fade that is replaced does not call back.
    EXPECT_EQ(calls, "in, at once");

    Flash::instance()->Trigger();
    Run(0.35F);
    EXPECT_NEAR(alpha(), 0.5, 0.1);
    Flash::instance()->Trigger();
    Step(3);
    // The second trigger starts over at full strength; a first flash still running would have
    // pulled the alpha below 1.
    EXPECT_EQ(alpha(), 1);
    Run(1);
    EXPECT_EQ(alpha(), 0);
}

}  // namespace
}  // namespace Cragspire
