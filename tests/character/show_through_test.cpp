#include "character/presentation/show_through_others.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/shapes/see_through.h"
#include "engine/render/shapes/shape.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

using MOSSGATE::StrideKit::Player;

/// The shipped first tower with its climbers.
class ShowThroughTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Enter("lvl1");
        player = &The<Levels::PlayerView>().GetPlayer();
        for (Player* climber : GetWorld().FindAll<Player>()) {
            if (climber->IsBot()) bot = climber;
        }
        ASSERT_NE(bot, nullptr);
    }

    /// Keeps `body` at `share` of the way from the eye to the player's middle, `aside` metres to the right.
    void HoldOnTheLine(SceneObject& body, float share, float aside, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const Engine::SceneObject& eye = Engine::Camera::Main()->Object();
            const Vec3 middle = player->Object().Position();
            body.SetPosition(Lerp(eye.Position(), middle, share) + eye.Right() * aside);
            Step();
        }
    }
    static float LeastOpacity(const SceneObject& body) {
        float least = 1;
        body.ForEachInChildren<Engine::Shape>(
            [&](const Engine::Shape& shape) { least = std::min(least, shape.Opacity()); });
        return least;
    }

    Player* player = nullptr;
    Player* bot = nullptr;
};

// A climber between the camera and the player fades, the player's own body never does, and once the climber has
// stepped aside it is whole again. A pet that follows close behind the player does the same.
TEST_F(ShowThroughTest, AClimberOrAPetBetweenTheCameraAndThePlayerFadesUntilItStepsAside) {
    HoldOnTheLine(bot->Object(), 0.6F, 0, 0.3F);
    EXPECT_LT(LeastOpacity(bot->Object()), 0.5F);
    EXPECT_EQ(LeastOpacity(player->Object()), 1);
    HoldOnTheLine(bot->Object(), 0.6F, 3, 0.6F);
    EXPECT_EQ(LeastOpacity(bot->Object()), 1);

    SceneObject& pet = Instantiate(Template("outfits/models/pets/panda"));
    HoldOnTheLine(pet, 0.85F, 0, 0.3F);
    EXPECT_LT(LeastOpacity(pet), 0.5F);
    HoldOnTheLine(pet, 0.85F, 2, 0.6F);
    EXPECT_EQ(LeastOpacity(pet), 1);
}

}  // namespace
}  // namespace Cragspire
