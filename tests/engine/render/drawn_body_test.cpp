#include <cmath>

#include "engine/render/cameras/drawn_body.h"
#include "engine/render/shapes/shape_index.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

/// A body 1.2 m tall, its middle 1 m up, with an arm raised over its head and a hat that it puts on later; and a
/// crate beside it that is no part of it.
class DrawnBodyTest : public WorldTest {
protected:
    static constexpr float Slope = 0.57735F;  // Half of a 60 degree view.

    void SetUp() override {
        WorldTest::SetUp();
        PlayScene(R"([
            {"name": "Body", "position": [0, 1, 0], "children": [
                {"name": "Torso", "Shape": {"size": [0.6, 1.2, 0.4]}},
                {"name": "Arm", "position": [0.5, 1, 0], "Shape": {"size": [0.2, 0.6, 0.2]}},
                {"name": "Hat", "active": false, "position": [0, 1, 0], "Shape": {"size": [0.4, 2, 0.4]}}]},
            {"name": "Crate", "position": [0, 1, 3], "Shape": {"size": [4, 4, 4]}}])");
        body = world.FindObject("Body");
    }

    float ShareFrom(const DrawnBody::View& view) {
        drawn.Follow(Shared<ShapeIndex>(), *body, 0);
        return drawn.HeightShare(view);
    }

    SceneObject* body = nullptr;
    DrawnBody drawn;
};

// From in front, 5 m off at the middle's height, the torso spans 0.4 m to 1.6 m and the raised arm reaches 2.3 m. From
// above, the picture's height is the body's depth, 0.4 m, at the torso's middle 9 m below. From 45 degrees above, each
// part spans what the rounded solid in its box would: the torso's half height and half depth each along the slope.
TEST_F(DrawnBodyTest, SpansWhatItsPartsReach) {
    const float diagonal = std::sqrt(0.5F);
    const struct {
        const char* name;
        bool withArm;
        DrawnBody::View view;
        float share;
    } cases[] = {
        {"the torso, from in front", false, {{0, 1, -5}, {0, 0, 1}, {0, 1, 0}, Slope}, 0.6F / (5 * Slope)},
        {"an arm over the head", true, {{0, 1, -5}, {0, 0, 1}, {0, 1, 0}, Slope}, (1.3F + 0.6F) / (2 * 5 * Slope)},
        {"from straight above", false, {{0, 10, 0}, {0, -1, 0}, {0, 0, 1}, Slope}, 0.2F / (9 * Slope)},
        {"from 45 degrees above",
         false,
         {{0, 5, -4}, {0, -diagonal, diagonal}, {0, diagonal, diagonal}, Slope},
         std::hypot(0.6F * diagonal, 0.2F * diagonal) / (std::hypot(4.0F, 4.0F) * Slope)},
        {"with the lens in the torso", false, {{0, 1, 0}, {0, 0, 1}, {0, 1, 0}, Slope}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        world.FindObject("Body/Arm")->SetActive(each.withArm);
        drawn.Clear();
        EXPECT_NEAR(ShareFrom(each.view), each.share, 1e-4F);
    }
}

// A part put on counts at once; one taken off counts for no longer than the pose is kept.
TEST_F(DrawnBodyTest, FollowsThePartsThatAreEnabled) {
    const DrawnBody::View front{{0, 1, -5}, {0, 0, 1}, {0, 1, 0}, Slope};
    world.FindObject("Body/Arm")->SetActive(false);
    EXPECT_NEAR(ShareFrom(front), 0.6F / (5 * Slope), 1e-4F) << "the crate is not the body's";

    world.FindObject("Body/Hat")->SetActive(true);
    EXPECT_NEAR(ShareFrom(front), (2.0F + 0.6F) / (2 * 5 * Slope), 1e-4F) << "the hat reaches 3 m up";

    world.FindObject("Body/Hat")->SetActive(false);
    drawn.Follow(Shared<ShapeIndex>(), *body, DrawnBody::PoseTime);
    EXPECT_NEAR(drawn.HeightShare(front), 0.6F / (5 * Slope), 1e-4F);

    body->SetActive(false);
    drawn.Follow(Shared<ShapeIndex>(), *body, DrawnBody::PoseTime);
    EXPECT_EQ(drawn.HeightShare(front), 0) << "nothing of it is drawn";
}

}  // namespace
}  // namespace Engine
