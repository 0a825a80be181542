/*
 * Drives the shared level manager through pausing, falling, winning and restarting, and checks the
 * open window, the controls, the HUD and the coins after each call. RopeLevelManager serves as the
 * concrete manager, which is why the yard also holds a Rope. What the manager announces is
 * collected in one list, so a test can check the order as well as the content. The last test feeds
 * the HUD's timer and counter directly.
 */
#include "special_levels/common/special_level_manager.h"

#include "levels/hud/progress_text_view.h"
#include "special_levels/common/timer.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

/// The shared manager, on a yard with a chest at z = 20 and nothing beyond z = 30.
class SpecialLevelTest : public LevelTest {
protected:
    void SetUp() override {
        Boot();
        GetContent().AddFile("scenes/Yard.json", R"({
          "template": "levels/common/special_level", "with": {"level": "lvl6", "manager": "RopeLevelManager"},
          "children": [
            {"template": "kit/block", "with": {"size": [20, 1, 60]}},
            {"template": "levels/common/chest", "position": [0, 0, 20]},
            {"template": "levels/common/dead_zone", "position": [0, -12, 0]},
            {"name": "Rope", "RopeLevelController": {"_objectToRotate": "."}}],
          "set": {
            "Hud": {"children": [{"template": "levels/common/timer"},
                                 {"template": "levels/common/progress_counter", "ProgressTextView": {"_text": "Bar/Count", "_fillImage": "Bar/Fill"}}]},
            "Manager": {"RopeLevelManager": {"_levelController": "/Rope"}},
            "Scope": {"PrizeViewRegister": {"_prizeView": "/Manager"}, "LevelScope": {"_sceneRegister": [".:PlayerSceneRegister", ".:PrizeViewRegister"]}}}})");
        Enter("Yard");
        // Subscribed after Enter, since the manager exists only once the scene is loaded. An ad
        // request is noted as "ad now" if it skips the timer and as "ad" otherwise.
        Manager().OnRestarted.Subscribe(&Manager(), [this] { events.emplace_back("restarted"); });
        Manager().OnAdRequest.Subscribe(
            &Manager(), [this](Levels::AdParameters ad) { events.emplace_back(ad.NeedToSkipTimer ? "ad now" : "ad"); });
    }

    Levels::SpecialLevelManager& Manager() { return The<Levels::SpecialLevelManager>(); }
    bool HasControls() { return Resolve<Input::PlayerInputSystem>().Gameplay.IsEnabled(); }
    bool ShowsHud() { return At("Hud").IsActiveSelf(); }

    Ids events;
};

TEST_F(SpecialLevelTest, PausesOnlyInPlayAndRestartsAtTheStart) {
    Manager().Pause(true);
    EXPECT_EQ(Windows(), Ids{"Pause"});
    EXPECT_FALSE(HasControls() || ShowsHud());
    Manager().Pause(false);
    EXPECT_EQ(Windows(), Ids{});
    EXPECT_TRUE(HasControls() && ShowsHud());

    Fall();
    // Ending a pause must not close the game-over window or set a dead player going again.
    Manager().Pause(false);
    EXPECT_EQ(Windows(), Ids{"GameOverPlain"});
    EXPECT_TRUE(Manager().IsPaused());

    Manager().HideAll();
    Manager().Restart();
    EXPECT_TRUE(IsAlive() && HasControls());
    EXPECT_EQ(At("Player").Position(), Vec3(0, 1, 0));
    EXPECT_EQ(events, (Ids{"restarted", "ad"}));
    // A restart gives the controls back but leaves the HUD hidden until Show is called.
    EXPECT_FALSE(ShowsHud());
    Manager().Show();
    EXPECT_TRUE(ShowsHud());
}

TEST_F(SpecialLevelTest, PaysThePrizeAndLetsThePlayerStay) {
    GoTo(20);
    // The prize window likewise stays open when a pause is ended, and no coins are paid before Win
    // is called.
    Manager().Pause(false);
    EXPECT_EQ(Windows(), Ids{"Win"});
    EXPECT_EQ(Coins(), 0);
    Manager().Win(true);
    // Win(true) pays three times the prize: a prize of 10 coins would give 30.
    EXPECT_EQ(Coins(), 3 * Manager().PrizeCurrency().Coins);
    EXPECT_EQ(Windows(), Ids{"End"});

    Manager().StayOnLevel();
    EXPECT_EQ(events, (Ids{"ad now", "restarted"}));
    // Staying also announces a restart, but the player remains at the chest instead of going back
    // to the start as with Restart.
    EXPECT_NEAR(PlayerZ(), 20, 0.01);
    EXPECT_TRUE(HasControls());
}

TEST_F(SpecialLevelTest, HoldsADeathUntilThePrizeIsClaimed) {
    GoTo(20);
    // The fall happens while the prize window is open. That window stays, and the game-over window
    // follows once the prize has been paid.
    Fall();
    EXPECT_EQ(Windows(), Ids{"Win"});
    Manager().Win(false);
    EXPECT_GT(Coins(), 0);
    EXPECT_EQ(Windows(), Ids{"GameOverPlain"});
}

TEST_F(SpecialLevelTest, HudNumbers) {
    auto& timer = The<Levels::DontMove::Timer>();
    // A whole second shows the next number up, so 5 gives 6 while 4.2 gives 5. The 4.9996 counts
    // as a full 5, as it does when rounded to milliseconds first. Zero has a format of its own,
    // and a negative time clears the text.
    const std::pair<float, const char*> shown[] = {{5, "6"}, {4.9996F, "6"}, {4.2F, "5"}, {0, "00:000"}, {-1, ""}};
    for (const auto& [seconds, text] : shown) {
        timer.UpdateTimer(seconds, false);
        EXPECT_EQ(At("Hud/Timer/Number").Get<Text>().GetText(), text);
    }

    auto& progress = The<Levels::ProgressTextView>();
    progress.UpdateProgress(2);
    // Before Init the total is 0, and the share must read 0% rather than come from a division by
    // zero.
    EXPECT_EQ(Counter(), "2/0 (0%)");
    progress.Init(3);
    progress.UpdateProgress(2);
    // Two thirds is 66.67 percent; the fraction is cut off, not rounded up to 67.
    EXPECT_EQ(Counter(), "2/3 (66%)");
}

}  // namespace
}  // namespace Cragspire
