#include "tools/drive/sight/camera_sight.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/shapes/shape.h"
#include "tests/levels/level_test.h"
#include "tests/support/world_test.h"

namespace Drive {
namespace {

class CameraSightTest : public Engine::WorldTest {
protected:
    CameraSightTest() {
        world.GetContent().AddFile("raise.json", R"({
            "type": "AnimatorController",
            "states": [{"name": "Up", "tracks": {"Arm": {"y": 3}}}]})");
    }

    /// What the check finds with the lens at `eye`, looking along +z.
    std::vector<Intrusion> IntrusionsAt(Vec3 eye) {
        Engine::SceneObject& lens = Make(R"({"Camera": {}})", {.position = eye});
        const auto& camera = lens.Get<Engine::Camera>();
        std::vector<Intrusion> found = sight.Intrusions(world, camera.ViewAt({1280, 720}), camera.lens.nearClip);
        lens.Destroy();
        Step();
        return found;
    }

    CameraSight sight;
};

// Parts that only the picture needs are posed when a frame is drawn, never in a frame that is not: the check sees
// them where the screen would show them.
TEST_F(CameraSightTest, SeesPartsPosedOnlyForThePictureWhereTheyWouldBeDrawn) {
    Make(R"({"name": "Figure", "Animator": {"controller": "raise", "nearView": false},
             "children": [{"name": "Arm", "Shape": {"size": [2, 2, 2]}}]})");
    Step(3);
    ASSERT_EQ(world.FindObject("Figure/Arm")->LocalPosition(), Vec3(0))
        << "a frame that is not drawn leaves them at rest";

    const std::vector<Intrusion> raised = IntrusionsAt({0, 3, 0});
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_THAT(raised[0].what, testing::HasSubstr("Figure/Arm"));
    EXPECT_GT(raised[0].depth, 0.5F);
    EXPECT_TRUE(IntrusionsAt({0, 0, 0}).empty()) << "nothing is left where the arm rests";
}

/// The shipped first tower, where the player's climber is posed only for the picture.
class CameraSightInPlayTest : public Cragspire::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Enter("lvl1");
    }

    Vec3 HandAt() {
        const Engine::Bounds bounds = At(Hand).Get<Engine::Shape>().WorldBounds();
        return (bounds.min + bounds.max) * 0.5F;
    }
    /// What the check finds with the lens of the main camera moved to `eye`.
    std::vector<Intrusion> IntrusionsAt(Vec3 eye) {
        const Engine::Camera& camera = *Engine::Camera::Main();
        Engine::View view = camera.ViewAt({1280, 720});
        view.position = eye;
        return sight.Intrusions(GetWorld(), view, camera.lens.nearClip);
    }

    static constexpr const char* Arm = "Player/Skin/Climber/Rig/Hips/Torso/ArmR";
    static constexpr const char* Hand = "Player/Skin/Climber/Rig/Hips/Torso/ArmR/ForearmR/HandR";
    CameraSight sight;
};

// A falling climber holds its arms out. Frames that are not drawn leave them as they were, and the check sees the hand
// where the screen would show it.
TEST_F(CameraSightInPlayTest, SeesThePlayersArmsWhereAFallingClimberHoldsThem) {
    const Engine::Quat before = At(Arm).LocalRotation();
    PutPlayer({0, 40, 0});
    Step(20);
    ASSERT_FALSE(The<Cragspire::Levels::PlayerView>().GetPlayer().isGrounded());
    EXPECT_EQ(At(Arm).LocalRotation(), before) << "a frame that is not drawn leaves the limbs as they were";
    const Vec3 undrawn = HandAt();

    IntrusionsAt(At("Player").Position() + Vec3(0, 0, -6));
    const Vec3 drawn = HandAt();
    EXPECT_GT(Engine::Distance(drawn, undrawn), 0.3F) << "the check poses the arm as a drawn frame would";
    const std::vector<Intrusion> inHand = IntrusionsAt(drawn);
    EXPECT_TRUE(std::ranges::any_of(inHand, [](const Intrusion& found) {
        return found.what.find("the player's body shape") != std::string::npos &&
               found.what.find("HandR") != std::string::npos;
    })) << "a lens in the hand is inside the player's body";
}

}  // namespace
}  // namespace Drive
