/*
 * Tests how the animator chooses a state, blends its tracks and decides when to move the parts at
 * all. One controller, added as content, drives a small walker whose leg shows the pose: each
 * state moves it along a different axis, so its position tells which state is at work and how far
 * it has come. Step advances the animation, while Draw also raises the hook that poses parts for a
 * drawn frame. Keeping the two apart lets the tests see whether a pose was made without drawing.
 */
#include "engine/animation/animator.h"

#include "tests/support/world_test.h"

namespace Engine {
namespace {

class AnimatorTest : public WorldTest {
protected:
    // The order of the states is their priority: the first whose condition holds is played, and
    // Idle comes last because it has none. Track values are added to the part's place at rest, so
    // with the leg at y = 1 the end of Hop puts it at y = 3.
    AnimatorTest() {
        world.GetContent().AddFile("walker.json", R"({
            "type": "AnimatorController", "parameters": {"Speed": 0, "Hop": 0, "Grounded": 1},
            "states": [
                {"name": "Hop", "when": ["Hop"], "once": true, "length": 0.5, "fade": 0, "tracks": {"Leg": {"y": [0, 2]}}},
                {"name": "Fall", "when": ["!Grounded"], "fade": 0.5, "tracks": {"Leg": {"x": 4}}},
                {"name": "Land", "from": ["Fall"], "once": true, "length": 0.2},
                {"name": "Walk", "when": ["Speed > 0.1"], "speedFrom": "Speed", "fade": 0, "tracks": {"Leg": {"z": [0, 1]}}},
                {"name": "Idle"}]})");
    }

    // The fields are pasted in after the controller's name, so they must start with a comma.
    Animator& MakeWalker(const std::string& fields = "") {
        SceneObject& walker =
            Make(R"({"Animator": {"controller": "walker")" + fields +
                 R"(}, "children": [{"name": "Hips", "children": [{"name": "Leg", "position": [0, 1, 0]}]}]})");
        leg = walker.FindChild("Hips/Leg");
        return walker.Get<Animator>();
    }

    // The hook is raised once before any step, so Draw() with no frames poses the parts as they
    // stand without moving time on.
    void Draw(int frames = 0) {
        world.Hooks.OnBeforeDraw.Raise();
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            world.Hooks.OnBeforeDraw.Raise();
        }
    }

    // Belongs to the walker made last, and dangles once that walker is destroyed.
    SceneObject* leg = nullptr;
};

TEST_F(AnimatorTest, PlaysTheFirstStateThatHoldsAndLetsOneShotsFinish) {
    Animator& animator = MakeWalker();
    const auto after = [&](int frames) {
        Step(frames);
        return animator.StateName();
    };
    EXPECT_EQ(after(1), "Idle");
    animator.SetFloat("Speed", 1);
    EXPECT_EQ(after(1), "Walk");
    animator.SetBool("Grounded", false);
    EXPECT_EQ(after(1), "Fall");
    animator.SetBool("Grounded", true);
    // Land lasts 0.2 s, which is 12 frames at 60 a second. It still plays after 10, although Speed
    // already asks for Walk, and is over after 15.
    EXPECT_EQ(after(10), "Land");
    EXPECT_EQ(after(5), "Walk");

    animator.SetTrigger("Hop");
    EXPECT_EQ(after(20), "Hop");
    animator.SetTrigger("Hop");
    // Hop lasts 30 frames. Without the restart it would have ended within these 40, and counted
    // from the second trigger it ends within the next 15.
    EXPECT_EQ(after(20), "Hop") << "a second trigger restarts it";
    EXPECT_EQ(after(15), "Walk");
}

// Parts are posed in every frame where the camera may come up to them, and elsewhere only for a frame that is drawn.
TEST_F(AnimatorTest, PosesNearTheCameraOrForDrawingUnlessItMovesColliders) {
    const struct {
        const char* fields;
        std::optional<Vec3> camera;
        bool isPosedUndrawn;
    } cases[] = {
        {"", std::nullopt, true},
        {"", Vec3(0, 2, -7), true},
        {"", Vec3(0, 0, -90), false},
        {R"(, "nearView": false)", Vec3(0, 2, -7), false},
        {R"(, "movesColliders": true)", Vec3(0, 0, -90), true},
    };
    for (const auto& [fields, camera, isPosedUndrawn] : cases) {
        SCOPED_TRACE(fmt::format("{} with the camera {}", fields, camera ? "there" : "gone"));
        SceneObject* eye = camera ? &Make(R"({"Camera": {}})", {.position = *camera}) : nullptr;
        MakeWalker(fields).SetFloat("Speed", 1);
        Step(15);
        // After 15 frames Walk has the leg at z = 0.5, while an unposed leg is still at 0, so 0.4
        // tells the two apart.
        EXPECT_EQ(leg->LocalPosition().z > 0.4F, isPosedUndrawn);
        // Drawing brings the leg to the same place in all cases, which shows that the animation's
        // time ran on even where the parts were left alone.
        Draw();
        EXPECT_NEAR(leg->LocalPosition().z, 0.5F, 0.01F);
        // Goes from the leg over Hips to the walker. Walker and camera must both be gone before
        // the next case, or an old camera would count as near.
        leg->Parent()->Parent()->Destroy();
        if (eye) eye->Destroy();
        Step();
    }
}

// How near the camera must come follows how far the parts' shapes may reach from the animator: with no follow camera
// to look farther, a leg that the clips move by up to 4 m, with a mast on it 45 m long, is posed for a camera 52 m
// away, near the mast's top, but not for one 60 m away, and a bare leg is not posed for one 12 m away.
TEST_F(AnimatorTest, PosesWhatReachesNearTheCamera) {
    const struct {
        const char* mast;
        float away;
        bool isPosed;
    } cases[] = {{"", 12, false},
                 {R"(, "children": [{"position": [0, 0, -45], "Shape": {}}])", 52, true},
                 {R"(, "children": [{"position": [0, 0, -45], "Shape": {}}])", 60, false}};
    for (const auto& [mast, away, isPosed] : cases) {
        SCOPED_TRACE(fmt::format("{} m away{}", away, *mast ? ", with the mast" : ""));
        // The camera stands on the side the mast points to. Its distance to the mast's end is 52 -
        // 45 = 7 m in one case and 60 - 45 = 15 m in the other.
        SceneObject& eye = Make(R"({"Camera": {}})", {.position = Vec3(0, 1, -away)});
        SceneObject& walker =
            Make(fmt::format(R"({{"Animator": {{"controller": "walker"}}, "children": [{{"name": "Hips",
            "children": [{{"name": "Leg", "position": [0, 1, 0]{}}}]}}]}})",
                             mast));
        walker.Get<Animator>().SetFloat("Speed", 1);
        Step(15);
        EXPECT_EQ(walker.FindChild("Hips/Leg")->LocalPosition().z > 0.4F, isPosed);
        walker.Destroy();
        eye.Destroy();
        Step();
    }
}

// Nearness is looked at only now and then, but a camera that cuts to the parts finds them posed in its first frame.
TEST_F(AnimatorTest, ACameraThatCutsToThePartsFindsThemPosedAtOnce) {
    SceneObject& eye = Make(R"({"Camera": {}})", {.position = Vec3(0, 0, -90)});
    MakeWalker().SetFloat("Speed", 1);
    Step(15);
    // Makes sure that the leg was really left unposed, since otherwise the check after the cut
    // would prove nothing.
    ASSERT_EQ(leg->LocalPosition().z, 0);
    eye.SetPosition(Vec3(0, 2, -7));
    Step();
    EXPECT_GT(leg->LocalPosition().z, 0.4F);
}

TEST_F(AnimatorTest, FadesEvenlyAndHandsOverAnExactPoseWhenDisabled) {
    Animator& animator = MakeWalker();
    animator.SetBool("Grounded", false);
    Draw(15);
    // Fall fades in over 0.5 s, so 15 frames bring the leg halfway to x = 4.
    EXPECT_NEAR(leg->LocalPosition().x, 2, 0.01F);
    animator.SetEnabled(false);
    // Disabling ends the fade at once, so whatever moves the leg next starts from the full pose
    // and not from one half blended.
    EXPECT_EQ(leg->LocalPosition().x, 4);

    leg->SetLocalPosition(Vec3(8));
    // A disabled animator must not write over a place set from outside.
    Draw(3);
    EXPECT_EQ(leg->LocalPosition(), Vec3(8));
    animator.SetEnabled(true);
    Draw(15);
    // The new fade starts from where the leg was put and not from its rest: halfway from 8 to 4 is
    // 6.
    EXPECT_NEAR(leg->LocalPosition().x, 6, 0.01F);
}

TEST_F(AnimatorTest, ASwappedControllerReturnsPartsToRestAndKeepsParameters) {
    world.GetContent().AddFile("sitter.json",
                               R"({"type": "AnimatorController", "states": [{"name": "Sit", "fade": 0}]})");
    Animator& animator = MakeWalker();
    // Holds on to the controller, so that it can be put back after the swap.
    const Ref<AnimatorController> walker = animator.Controller();
    animator.SetFloat("Speed", 1);
    Draw(20);
    animator.SetController(world.GetContent().Load<AnimatorController>("sitter"));
    Draw(1);
    // Sit has no tracks, so nothing moves the leg and it must return to its rest instead of
    // keeping the last pose of Walk.
    EXPECT_EQ(leg->LocalPosition(), Vec3(0, 1, 0));
    animator.SetController(walker);
    Step();
    // Speed was set before the swap, and the sitter does not declare it. Walk follows only if the
    // value was kept meanwhile.
    EXPECT_EQ(animator.StateName(), "Walk");

    // Starts Hop at its end. The pose is drawn without a step, which would let the finished state
    // give way to another.
    animator.Play("Hop", 1);
    Draw();
    EXPECT_EQ(leg->LocalPosition(), Vec3(0, 3, 0));
    EXPECT_THROW(animator.Play("Swim"), std::invalid_argument);
}

// Far more names than a controller declares, so that the index of them grows several times and many share a first
// place.
TEST_F(AnimatorTest, KeepsEachOfManyParametersApart) {
    Animator& animator = MakeWalker();
    constexpr int Count = 300;
    const auto name = [](int i) { return "Extra" + std::to_string(i); };
    // The second round writes to names that exist already: Extra7 goes from 7 to 1007. A second
    // entry under the same name could then show up as the old value.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < Count; ++i) animator.SetFloat(name(i), static_cast<float>(i + 1000 * round));
    }
    for (int i = Count - 1; i >= 0; --i) EXPECT_EQ(animator.GetFloat(name(i)), static_cast<float>(i + 1000)) << i;
    EXPECT_EQ(animator.GetFloat("Unset"), 0);
    // The controller's own parameter must still be found after the index has grown.
    animator.SetFloat("Speed", 1);
    Step();
    EXPECT_EQ(animator.StateName(), "Walk");
}

TEST_F(AnimatorTest, ReportsWrongContent) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("when": ["Sped > 1"])", "unknown parameter Sped"},
        {R"("when": ["Speed > fast"])", "must end in a number"},
        {R"("from": ["Nap"])", "unknown state Nap"},
        {R"("tracks": {"Leg": {"rw": 1}})", "unknown channel"},
        {R"("tracks": {"Leg": {"x": [[0.5, 1], [0.5, 2]]}})", "order of time"},
        {R"("length": 0)", "above 0"},
    };
    int count = 0;
    for (const auto& [state, message] : cases) {
        // A new id for each case, so that no load can meet the content of the case before.
        const std::string id = "broken" + std::to_string(++count);
        world.GetContent().AddFile(
            id + ".json",
            R"({"type": "AnimatorController", "parameters": {"Speed": 0}, "states": [{"name": "A", )" + state + "}]}");
        EXPECT_THAT([&] { world.GetContent().Load(id); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
    // The controller is sound here but the object has no Leg. That is reported as an error while
    // the object is still made, unlike the broken files above, which throw on loading.
    Make(R"({"Animator": {"controller": "walker"}})");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("moves Leg"));
}

}  // namespace
}  // namespace Engine
