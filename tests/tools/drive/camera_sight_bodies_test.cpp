#include "engine/render/cameras/camera.h"
#include "engine/render/shapes/shape.h"
#include "tests/levels/level_test.h"
#include "tools/drive/sight/camera_sight.h"

namespace Drive {
namespace {

using MOSSGATE::StrideKit::Player;

/// The shipped first tower, with one climber put between the camera and the player, and no frame run meanwhile.
class CameraSightBodiesTest : public Cragspire::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Enter("lvl1");
        player = &The<Cragspire::Levels::PlayerView>().GetPlayer();
        // The others are sent far off: at the start they crowd round the player.
        for (Player* climber : GetWorld().FindAll<Player>()) {
            if (!climber->IsBot()) continue;
            if (bot) bot->Object().SetPosition(bot->Object().Position() + Vec3(0, 500, 0));
            bot = climber;
        }
        ASSERT_NE(bot, nullptr);
    }

    /// How much of the player the check sees with the climber `share` of the way from the eye to the player's middle,
    /// drawn at `opacity`.
    PlayerSight SightWithClimberAt(float share, float opacity) {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const Engine::View view = camera.ViewAt({1280, 720});
        bot->Object().SetPosition(Engine::LerpUnclamped(view.position, player->Object().Position(), share));
        bot->Object().ForEachInChildren<Engine::Shape>([&](Engine::Shape& shape) { shape.SetOpacity(opacity); });
        return sight.SightOf(GetWorld(), view, camera.lens.nearClip, player->Object());
    }

    Player* player = nullptr;
    Player* bot = nullptr;
    CameraSight sight;
};

// Another climber in front hides the player as a wall would, unless the picture lets the player show through it.
TEST_F(CameraSightBodiesTest, AClimberInFrontHidesThePlayerUnlessItIsDrawnSeeThrough) {
    const struct {
        float share;
        float opacity;
        int seen;
    } cases[] = {{2, 1, 3}, {0.5F, 1, 0}, {0.5F, 0.7F, 0}, {0.5F, 0.3F, 3}};
    for (const auto& [share, opacity, seen] : cases) {
        SCOPED_TRACE(fmt::format("{} of the way, at {}", share, opacity));
        const PlayerSight found = SightWithClimberAt(share, opacity);
        EXPECT_EQ(found.seen, seen) << found.hiddenBy;
        if (seen == 0) EXPECT_THAT(found.hiddenBy, testing::HasSubstr("a character's body shape Bot/"));
    }
}

}  // namespace
}  // namespace Drive
