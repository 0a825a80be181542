#include "tools/drive/sight/camera_sight.h"

#include "engine/render/cameras/camera.h"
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

}  // namespace
}  // namespace Drive
