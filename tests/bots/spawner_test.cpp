/*
 * Tests when bots appear, where they return after death and what stops them from coming. Each test
 * passes its own spawner settings to the yard, then kills bots or changes the saved progress and
 * waits for the result. Messages and death counts are gathered by listeners, since their order and
 * timing matter as much as the final state. The last test follows a chaser from its sound to its
 * catch.
 */
#include "bots/core/core_add_ons.h"
#include "bots/maniac/maniac.h"
#include "engine/audio/audio_source.h"
#include "tests/bots/bot_test.h"

namespace Cragspire::BotSystem {
namespace {

class BotSpawning : public BotTest {
protected:
    int Living() {
        return static_cast<int>(
            std::ranges::count_if(Spawner().SpawnedBots().Value(), [](const Ref<Bot>& bot) { return !bot->IsDead(); }));
    }
    // Watches the first bot only and gives up after 5 seconds, so the respawn delay in a test must
    // be shorter than that.
    [[nodiscard]] bool ComesBack() {
        return RunUntil([&] { return !TheBot().IsDead(); }, 5);
    }
};

TEST_F(BotSpawning, BotsComeOneByOneAndReturnFromTheDeadAtRest) {
    Play(Inert + std::string(R"(, "_botCount": 3, "_spawnDelayTime": 4)"));
    int completions = 0;
    Spawner().OnBotSpawnComplete.Subscribe(Spawner(), [&] { ++completions; });
    ASSERT_TRUE(RunUntil([&] { return Spawner().BotCount() == 3; }));
    // The two runs bracket the delay of 4 seconds after the last bot: nothing at 3.9, and one
    // completion by 4.1.
    Run(3.9F);
    EXPECT_EQ(completions, 0);
    Run(0.2F);
    EXPECT_EQ(completions, 1);

    std::string heard;
    TheBot().Broker().DeadT.Base.Subscribe(Spawner(), [&](Bot&) { heard += "T"; });
    TheBot().Broker().Dead.After.Subscribe(Spawner(), [&] { heard += "a"; });
    TheBot().Broker().Dead.Before.Subscribe(Spawner(), [&] { heard += "b"; });
    BotMessageBroker::AnyDead().After.Subscribe(Spawner(), [&](Bot&) { heard += "*"; });
    Put({0, 0, 20});
    // The speed and the blocked movement are there to be undone. Left alone, 20 m/s would carry
    // the bot up to 10 m from its start in the half second before it is measured.
    TheBot().Get<Player>().velocity = {20, 0, 0};
    TheBot().ControlFlags.CanMove = false;
    Kill();
    // The order is part of the contract: first the listeners for any bot, then this bot's Before,
    // After and typed message.
    EXPECT_EQ(heard, "*baT");
    Kill();
    EXPECT_EQ(heard, "*baT*baT") << "a dead bot that is killed again is heard of again";
    EXPECT_FALSE(TheBot().Object().IsActiveSelf());
    ASSERT_TRUE(ComesBack());
    Run(0.5F);
    EXPECT_LT(Length(Place()), 0.1F);
    EXPECT_TRUE(TheBot().ControlFlags.CanMove);

    Kill();
    Spawner().SetEnabled(false);
    // A disabled spawner brings nobody back, even for a death that came before it was disabled.
    EXPECT_FALSE(ComesBack());

    // The pool of effects must not outlive its scene.
    Enter("Yard");
    EXPECT_NE(GetWorld().FindObject("Particle Pool"), nullptr);
}

TEST_F(BotSpawning, NewcomersAndQuittersStartNearThePlayerAndOthersWhereTheyFell) {
    Store().Save("YardProgress", 3);
    Play(Inert +
             std::string(R"(, "_createdOptions": [{"type": "SpawnerCourseCreatedOption"}], "_respawnDelayRange": 0)"),
         R"(, {"name": "P${i}", "repeat": 5, "position": [0, 0, "$i * 10"], "TargetPoint": {}})",
         R"("DestinationPointHolderCourse": {"_endPoints": ["P0", "P1", "P2", "P3", "P4"]})");
    // The points stand 10 apart from z = 0, so 20 is P2, the start that belongs to a progress of
    // 3.
    EXPECT_NEAR(Place().z, 20, 0.1);

    Store().Save("YardProgress", 1);
    // The saved progress is now 1, but the first three deaths still bring the bot back to P2,
    // where it fell. The fourth moves it to P0, near the player, and the death count starts again
    // at 0.
    for (const int expected : {20, 20, 20, 0}) {
        Kill();
        ASSERT_TRUE(ComesBack());
        EXPECT_NEAR(Place().z, expected, 0.1);
    }
    EXPECT_EQ(TheBot().Properties().Get<DeadCountProperty>().Count, 0);
}

TEST_F(BotSpawning, ABotThatGetsNowhereGivesUpWithoutItCountingAsADeath) {
    Play(Inert + std::string(R"(, "_createdOptions": [{"type": "SpawnerCourseCreatedOption"},
         {"type": "CourseGuideSpawnerOption", "_rideCommands": {"Commands": []}}], "_respawnDelayRange": 0)"));
    std::vector<int> counts;
    // The count is read inside the listener, because a count that was raised and then put back
    // would look right afterwards.
    TheBot().Broker().Dead.After.Subscribe(
        Spawner(), [&] { counts.push_back(TheBot().Properties().Get<DeadCountProperty>().Count); });
    ASSERT_TRUE(RunUntil([&] { return !counts.empty(); }, 40)) << "a bot that never moves gives up on its step";
    EXPECT_EQ(counts, std::vector{0}) << "no listener may see the count raised";
    EXPECT_EQ(TheBot().Get<DeadHandler>().Cause(), DeathCause::GaveUp);
    ASSERT_TRUE(ComesBack());
    Kill();
    EXPECT_EQ(counts, (std::vector{0, 1})) << "a fall still counts";
}

TEST_F(BotSpawning, TheLavaRuleThinsThemOutAsThePlayerClimbs) {
    Store().Save("YardProgress", 45);
    Play(Inert + std::string(R"(, "_botCount": 10, "_spawnDelayTime": 0, "_respawnDelayRange": 0,
         "_spawnCheckers": [{"type": "LavaPossibleSpawnChecker", "_botSpawner": "."}],
         "_possibleRespawnAfterDeadCheckers": [{"type": "LavaPossibleRespawnChecker", "_botSpawner": "."}])"));
    Step(12);
    // Ten bots are asked for, but a progress of 45 leaves room for five. At 48 it is two, so of
    // the five killed below only two may return.
    ASSERT_EQ(Spawner().BotCount(), 5);
    Store().Save("YardProgress", 48);
    for (size_t i = 0; i < 5; ++i) Kill(i);
    Step(3);
    EXPECT_EQ(Living(), 2);
}

TEST_F(BotSpawning, ASlowDeviceGetsNoSecondBot) {
    Play(
        Inert +
        std::string(
            R"(, "_botCount": 10, "_spawnDelayTime": 0, "_spawnCheckers": [{"type": "FrameratePossibleSpawnChecker", "_minFrameRate": 61}])"));
    Step(5);
    // The checker does not hold back the first bot, so the level is never without one.
    EXPECT_EQ(Spawner().BotCount(), 1);
}

TEST_F(BotSpawning, AChaserIsHeardCatchesPausesAndDiesOnARestart) {
    Play(
        Eager + std::string(R"(, "_createdOptions": [{"type": "SpawnerManiacCreatedOption", "_trigger": "Claws"}])"),
        R"(, {"name": "Claws", "ManiacTrigger": {}, "SphereCollider": {"radius": 1, "isTrigger": true}, "Rigidbody": {"isKinematic": true}},
              {"name": "Lair", "position": [0, 1, 30], "AudioSource": {"clip": "sounds/wind_loop", "loop": true}, "SphereCollider": {"radius": 22, "isTrigger": true},
               "ManiacAudioTrigger": {"_audioSource": ".", "_collider": ".", "_minDistance": 2}})",
        R"("DestinationPointHolderManiac": {"_spawnPoints": ["Start"], "_targetPoint": "Goal"})");
    int catches = 0;
    The<ManiacTrigger>().Triggered.Subscribe(Spawner(), [&] { ++catches; });
    const auto& loop = Yard("Lair").Get<AudioSource>();
    ASSERT_TRUE(Reaches(12));
    // The bot is now less than 18 m from the Lair and inside its radius of 22, yet the sound is
    // silent: the bot does not set it off, only the player does.
    EXPECT_FALSE(loop.IsPlaying());

    // The Goal is here, at the end of the chaser's way, and the Lair is 10 m off, so the player is
    // both heard to and caught.
    PutPlayer({YardX, 1, 40});
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_NEAR(loop.volume, 0.5, 0.01);
    Level().Pause(true);
    Step(2);
    EXPECT_FALSE(TheBot().ControlFlags.CanMove);
    EXPECT_FALSE(loop.IsPlaying());
    Level().Pause(false);
    ASSERT_TRUE(RunUntil([&] { return catches == 1; }));

    Level().OnRestarted.Raise();
    // No step lies between the restart and this check, so the bot must die within the call.
    EXPECT_TRUE(TheBot().IsDead());
    EXPECT_EQ(TheBot().Get<DeadHandler>().Cause(), DeathCause::Restart);
}

}  // namespace
}  // namespace Cragspire::BotSystem
