/*
 * Plays visits to a small tower whose save points stand at z 10, 20 and 30 and whose finish is at
 * 40. Enter begins a visit from the progress in the store, GoTo brings the player to a z, and the
 * checks read progress, coins and open windows. The speedruns use the same tower, with a flag in
 * the store that turns a visit into a timed run.
 */
#include "character/health/health.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

using Checkpoints = LevelTest;

TEST_F(Checkpoints, SavePointsPayOnceAndOnlyRaiseTheProgress) {
    Enter();
    EXPECT_EQ(Counter(), "0/3 (0%)");
    GoTo(20);
    EXPECT_EQ(Counter(), "2/3 (66%)");
    GoTo(10);
    GoTo(20);
    // The first touches of 20 and 10 pay 5 each and the second touch of 20 pays nothing; going
    // back to 10 does not lower the 2.
    EXPECT_EQ(Progress(), 2);
    EXPECT_EQ(Coins(), 10);

    Enter();
    EXPECT_NEAR(PlayerZ(), 20, 0.1);
    GoTo(10);
    EXPECT_EQ(Coins(), 10) << "points that an earlier visit reached are gone";
}

TEST_F(Checkpoints, ProgressOutsideTheLevelStartsAtItsEnds) {
    for (const auto& [stored, z] : {std::pair(99, 30), std::pair(-4, 0)}) {
        Store().Save("TestTowerProgress", stored);
        Enter();
        EXPECT_NEAR(PlayerZ(), z, 0.1);
    }
}

TEST_F(Checkpoints, BotsTakeSoloCoinsButNoSavePointAndNoPrize) {
    GetContent().AddFile(
        "bot.json", R"({"tag": "Player", "layer": "Bot", "SphereCollider": {}, "Rigidbody": {"isKinematic": true}})");
    Enter();
    for (const float z : {10.0F, 15.0F, 40.0F}) Instantiate(Template("bot"), {.position = Vec3(0, 1, z)});
    Step(4);
    // The bot at 15 has taken the coin there, so the player gets nothing; the save point at 10
    // still pays its 5 although a bot stood on it.
    GoTo(15);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Level().IsGameEnd());
    GoTo(10);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(Checkpoints, ThePauseKeyCannotCloseTheGameOverOfAPlayerWhoDiedPaused) {
    Enter();
    GoTo(10);
    Press("Escape");
    EXPECT_EQ(Windows(), Ids{"Pause"});
    Fall();
    Press("Escape");
    EXPECT_EQ(Windows(), Ids{"GameOver"});

    Level().Restart();
    Step(2);
    EXPECT_TRUE(IsAlive());
    EXPECT_NEAR(PlayerZ(), 10, 0.1);
    Press("Escape");
    Press("Escape");
    EXPECT_EQ(Windows(), Ids{});
}

TEST_F(Checkpoints, ADeathBeforeTheStartEndsInAGameOver) {
    BeginLoad();
    Fall();
    AwaitStart();
    EXPECT_EQ(Windows(), Ids{"GameOver"});
    EXPECT_FALSE(Resolve<Input::PlayerInputSystem>().Gameplay.IsEnabled());
}

TEST_F(Checkpoints, RunningOutOfHealthIsADeath) {
    Enter();
    The<Levels::PlayerView>().GetPlayer().Die();
    EXPECT_EQ(Windows(), Ids{"GameOver"});
    Level().Restart();
    Run(0.5F);
    EXPECT_TRUE(IsAlive());
    EXPECT_FALSE(At("Player").Get<MOSSGATE::StrideKit::Health>().isEmpty());
}

TEST_F(Checkpoints, TheViewPutsThePlayerAboveTheFloorItIsGivenUnlessToldOtherwise) {
    Enter();
    Levels::PlayerView& view = The<Levels::PlayerView>();
    const Quat facingEast = Euler(0, 90, 0);
    const struct {
        std::function<void()> respawn;
        Vec3 position;
    } cases[] = {
        {[&] { view.Respawn({3, 0, 5}, facingEast); }, {3, 1, 5}},
        {[&] { view.Respawn({3, 0, 5}, facingEast, false); }, {3, 0, 5}},
        {[&] { view.Respawn(Vec3(0), facingEast); }, {0, 1, 0}},  // The last firm ground is for levels that ask.
        {[&] { view.Respawn({2, 0, 2}); }, {2, 1, 2}},            // Facing as before.
    };
    for (const auto& [respawn, position] : cases) {
        respawn();
        EXPECT_NEAR(Distance(At("Player").Position(), position), 0, 1e-4F) << position.x << position.y << position.z;
        // A quaternion and its negative are the same rotation, hence the absolute value. The last
        // case passes no rotation and checks the facing left by those before it, so it cannot come
        // first.
        EXPECT_NEAR(std::abs(glm::dot(At("Player").Rotation(), facingEast)), 1, 1e-4F);
        EXPECT_TRUE(IsAlive());
    }
}

TEST_F(Checkpoints, TheBonusCarriesOnePointOnAndNeverPastTheLast) {
    Store().Save("TestTowerProgress", 2);
    Enter();
    // The first round carries the player from point 2 to point 3; the second has no further point
    // and ends at z 30 again.
    for (int skips = 0; skips < 2; ++skips) {
        Fall();
        Level().ActivateAdBonus();
        Run(1.5F);
        EXPECT_TRUE(IsAlive());
        EXPECT_NEAR(PlayerZ(), 30, 0.1);
        EXPECT_EQ(Progress(), 3);
        EXPECT_TRUE(Level().IsBonusDisabled());
    }
}

TEST_F(Checkpoints, TheBonusFlightEndsWhereTheBodyThenStands) {
    Enter();
    Fall();
    Level().ActivateAdBonus();
    Vec3 flown = At("Player").Position();
    // Leaves in flown the position one frame before the player is alive again, so a jump between
    // flight and respawn shows as a distance. The frame limit ends the loop if the flight never
    // does.
    for (int frame = 0; frame < 120 && !IsAlive(); ++frame) {
        flown = At("Player").Position();
        Step();
    }
    ASSERT_TRUE(IsAlive());
    EXPECT_LT(Distance(flown, At("Player").Position()), 0.01F) << "it pops up on arrival";
}

TEST_F(Checkpoints, ThePrizePaysOnceAndEndsTheRecording) {
    Enter();
    GoTo(10);
    GoTo(40);
    EXPECT_EQ(Windows(), Ids{"Win"});
    const Levels::PrizeAmounts prize = Level().PrizeCurrency();
    ASSERT_GT(prize.Coins * prize.Gems, 0);
    Level().Win(false);
    Level().Win(true);
    EXPECT_EQ(Coins(), 5 + prize.Coins);
    EXPECT_EQ(Resolve<IWallet>().Currency().GemsCurrency, prize.Gems);
    EXPECT_EQ(Windows(), Ids{"End"});

    Level().StayOnLevel();
    Run(8);  // An interstitial may come.
    GoTo(20);
    EXPECT_EQ(Coins(), 10 + prize.Coins);
    EXPECT_EQ(Progress(), 0);
    Fall();
    Level().Restart();
    // The restart goes to the last point, neither to the 20 just touched nor to the stored 0.
    EXPECT_NEAR(PlayerZ(), 30, 0.1);
}

TEST_F(Checkpoints, LavaFollowsAPointBehindAndNeverSinks) {
    AddTower("Lava", R"("set": {"SavePoint2": {"position": [0, 4, 20]}, "SavePoint3": {"position": [0, 9, 30]}},
        "children": [{"name": "Lava", "position": [0, -5, 0], "RaisingLava": {"_levelInit": "/Manager", "_riseSpeed": 4}}])");
    Store().Save("LavaProgress", 3);
    Enter("Lava");
    const auto heightAfter = [&](int progress, float seconds) {
        Store().Save("LavaProgress", progress);
        Run(seconds);
        return At("Lava").Position().y;
    };
    // The lava starts at -5 and keeps that depth below its target point. Progress 3 means point 2:
    // 4 - 5 = -1. For 99 the target is point 3, 9 - 5 = 4: half a second at speed 4 gives -1 + 2 =
    // 1, and two more seconds stop at 4 instead of reaching 9. Progress -1 asks for less and
    // changes nothing.
    EXPECT_NEAR(heightAfter(3, 0), -1, 0.1);
    EXPECT_NEAR(heightAfter(99, 0.5F), 1, 0.1);
    EXPECT_NEAR(heightAfter(99, 2), 4, 0.1);
    EXPECT_NEAR(heightAfter(-1, 0.5F), 4, 0.1);
}

class Speedruns : public LevelTest {
protected:
    // The stored progress of 1 would put an ordinary visit at z 10; a run ignores it. The wait
    // before the finish sets the least time that the run takes.
    void Race(std::initializer_list<float> stops, float seconds) {
        Store().Save("TestTowerProgress", 1);
        Store().Save("LevelSpeedrun_Start", true);
        Store().Save("savePointSpeedrun", 0);
        Enter();
        EXPECT_NEAR(PlayerZ(), 0, 0.1) << "a run starts at the bottom";
        GoTo(4);
        for (const float z : stops) GoTo(z);
        Run(seconds);
        GoTo(40);
    }
};

TEST_F(Speedruns, AnHonestRunIsPaidAndLeavesTheProgressAlone) {
    Race({10, 20, 30}, 2.5F);
    EXPECT_TRUE(At("Finish/Result").IsActiveSelf());
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Progress(), 1);

    Level()._btnToMenu();
    ASSERT_TRUE(RunUntil([&] { return GetWorld().SceneName() == "MainMenu"; }));
    EXPECT_FALSE(Store().Load<bool>("LevelSpeedrun_Start"));
}

TEST_F(Speedruns, TooFastOrTooFewPointsDoesNotCount) {
    Race({30}, 0.5F);
    EXPECT_TRUE(At("Finish/NotCounted").IsActiveSelf());
    // Waits as long as the honest run does, so a long enough time alone does not make a run count.
    Race({20}, 2.5F);
    EXPECT_TRUE(At("Finish/NotCounted").IsActiveSelf());
    // Save points pay nothing in a run either, or the stops at 30 and 20 would show here.
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace Cragspire
