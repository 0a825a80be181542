/*
 * Puts the player or a bot on parts of the prison level, runs a stretch of game time and reads
 * back what the parts did: heights, sounds, power-ups, health. PrisonTest loads one stage under
 * the object Stage, while PrisonSlowTest enters the whole level from a save point. Parts are
 * looked up by their path in the scene, so the tests lean on the names, positions and timings of
 * the shipped templates as much as on the code.
 */
#include "bots/brain/dead_handler.h"
#include "bots/core/bot.h"
#include "bots/spawning/bot_spawner.h"
#include "economy/power_ups/bonus_holder.h"
#include "economy/power_ups/movement_bonuses.h"
#include "economy/power_ups/rocket_launcher_bonus.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "special_levels/prison/activation/lift_action.h"
#include "special_levels/prison/boss/boss_reactions.h"
#include "special_levels/prison/prison_level_manager.h"
#include "tests/levels/level_test.h"

namespace Cragspire::Levels::Prison {
namespace {

using MOSSGATE::StrideKit::Player;

/// One stage of the shipped prison, beside the test tower and with nobody else in it.
class PrisonTest : public LevelTest {
protected:
    // Play writes only x into the scene and fixes y and z at 0, so a change to those two here
    // would part StandAt from the stage.
    static constexpr Vec3 Origin{100, 0, 0};

    // The text goes through fmt::format, so a literal brace is doubled; the two single pairs take
    // the stage's name and Origin.x.
    void Play(const std::string& stage) {
        AddTower("Prison", fmt::format(R"("palette": "levels/lvl10/palette",
            "set": {{"Hud": {{"children": [{{"template": "levels/lvl10/parts/warden_bar"}}]}},
                    "Player/PowerUps": {{"children": [{{"template": "power_ups/speed"}},
                      {{"template": "power_ups/rocket_launcher", "with": {{"camera": "/CameraPC", "missile": "levels/lvl10/parts/missile"}}}}]}}}},
            "children": [{{"name": "Stage", "template": "levels/lvl10/stages/{}", "position": [{}, 0, 0]}}])",
                                       stage, Origin.x));
        Enter("Prison");
    }

    SceneObject& Part(const std::string& path) { return At("Stage/" + path); }
    Player& Climber() { return The<PlayerView>().GetPlayer(); }
    Bonus::BonusHolder& Bonuses() { return The<PlayerView>().Bonuses(); }
    // Takes a point relative to the stage, whereas StandOn starts from a part's world position and
    // so adds no Origin. Both add one unit because the player's position lies that far above its
    // feet.
    void StandAt(Vec3 feet) { PutPlayer(Origin + feet + Axis::Up); }
    void StandOn(const std::string& path) { PutPlayer(Part(path).Position() + Axis::Up); }
    void StepAside() { GoTo(0); }
    void Die() { At("Player").Get<DeadZoneTriggerHandler>().Kill(); }
};

// The bar stands at half after 3 seconds, so one press lasts about 6.
TEST_F(PrisonTest, AGateStaysUpUntilTheLastPressHasRunOut) {
    Play("cells");
    const auto gateHeight = [&] { return Part("Gate/Bars").LocalPosition().y; };
    const auto& bar = Part("First/Clock/Face/Bar").Get<Slider>();
    StandOn("First");
    StepAside();
    Run(3);
    EXPECT_NEAR(bar.Value(), 0.5F, 0.05F);

    // A press made 3 seconds into the first. Five seconds on, the first is about 8 seconds old and
    // has run out, so the second alone keeps the gate up; at 7 seconds that one is over too,
    // although the player still stands on the button.
    StandOn("First");
    Run(5);
    EXPECT_GT(gateHeight(), 5);
    Run(2);
    EXPECT_FLOAT_EQ(gateHeight(), 0);
    EXPECT_FLOAT_EQ(bar.Value(), 0);
}

TEST_F(PrisonTest, AButtonClicksOnceForTwoPressesCloseTogether) {
    Play("cells");
    Lifetime listening;
    int clicks = 0;
    Shared<AudioSystem>().OnPlayed.Subscribe(
        listening, [&](const std::string& clip) { clicks += static_cast<int>(clip == "sounds/lever"); });
    int presses = 0;
    Part("First").Get<ActivationZone>().OnActivated.Subscribe(listening, [&] { ++presses; });
    // Moves the player and runs a single frame, so the four moves below take 4/60 of a second,
    // about 0.07. That closeness is what makes two presses share one click.
    const auto put = [&](Vec3 at) {
        Climber().SetPositionAndRotation(at, Quat());
        Step();
    };
    const Vec3 onIt = Part("First").Position() + Axis::Up;
    const Vec3 aside = Origin + Axis::Up;
    for (const Vec3 at : {onIt, aside, onIt, aside}) put(at);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(clicks, 1);
    // Twelve frames are enough for the next press to be heard again.
    Run(0.2F);
    put(onIt);
    Step(3);
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PrisonTest, TheSirenStopsOnlyWhenAllThreeButtonsAreDown) {
    Play("alarm");
    // Sounding is judged by whether an AudioSource is found under the siren, not by what it plays.
    const auto isSounding = [&] { return Part("Yard/Siren").FindInChildren<AudioSource>() != nullptr; };
    StandOn("Yard/Hush0");
    StepAside();
    // Long enough for the first button to come up again. The other two are then down without it,
    // so the siren goes on until the first is pressed anew.
    Run(12.5F);
    StandOn("Yard/Hush1");
    StandOn("Yard/Hush2");
    EXPECT_TRUE(isSounding());
    StandOn("Yard/Hush0");
    EXPECT_FALSE(isSounding());
}

TEST_F(PrisonTest, APlateFiresOneBallForEachOfItsPressesAndThatKills) {
    Play("cannons");
    StandOn("Terrace/Plate");
    StepAside();
    StandOn("Terrace/Plate");
    // Two steps onto the plate in quick succession leave one ball in the world, not two.
    EXPECT_EQ(GetWorld().FindAll<DestroyOnDeadZone>().size(), 1);
    StandAt({0, 2, 14.5F});
    EXPECT_TRUE(RunUntil([&] { return !IsAlive(); }, 2));
}

TEST_F(PrisonTest, ACrackerDropsItsRiderAndComesBackWhole) {
    Play("crackers");
    // Taken before anyone steps on, since the piece moves once the cracker is set off.
    const Pose atRest = Part("Near/Quarter").WorldPose();
    StandOn("Near");
    Run(0.8F);
    // The climber's position is about 1 when it stands at height 0, so above 0.8 means that the
    // cracker still holds after 0.8 seconds. By 2.3 seconds the rider has dropped through.
    EXPECT_GT(Climber().position().y, 0.8F);
    Run(1.5F);
    EXPECT_LT(Climber().position().y, -2);
    StepAside();
    Run(2.5F);
    EXPECT_LT(Distance(Part("Near/Quarter").Position(), atRest.position), 1e-3F);
    EXPECT_LT(Angle(Part("Near/Quarter").Rotation(), atRest.rotation), 0.1F);
}

TEST_F(PrisonTest, TheLiftCarriesItsRiderUpAndBackToTheVerySpot) {
    Play("lift");
    const auto& lift = The<LiftAction>();
    StandOn("Lift");
    ASSERT_TRUE(RunUntil([&] { return lift.CurrentWorkStage == LiftAction::WorkStage::Up; }));
    // The rider's position is a unit above the lift's floor, which puts that floor near 15.8.
    EXPECT_NEAR(Climber().position().y, 16.8F, 0.2F);
    // Down marks the end of the descent rather than its beginning: two frames later the lift is
    // already at height 0.
    ASSERT_TRUE(RunUntil([&] { return lift.CurrentWorkStage == LiftAction::WorkStage::Down; }));
    Step(2);
    EXPECT_NEAR(lift.Object().Position().y, 0, 1e-3F);
    EXPECT_NEAR(Climber().position().y, 1, 0.1F);
}

TEST_F(PrisonTest, RunningComesBackAfterAFanAlsoThroughADeath) {
    Play("fans");
    // The round with the death comes last, because nothing in the loop brings the player back to
    // life.
    for (const bool dies : {false, true}) {
        StandAt({0, 4, 25});
        ASSERT_TRUE(Climber().inputs->IsRunDisabled());
        dies ? Die() : StepAside();
        EXPECT_FALSE(Climber().inputs->IsRunDisabled());
        EXPECT_FALSE(Climber().IsClampDisabled);
    }
}

TEST_F(PrisonTest, ThePowerJumpLastsToAnExitOrADeathAndLeavesNoPowerUpsValuesBehind) {
    Play("spring_towers");
    // Read before any bonus runs, so it is the climber's own value and not one that a power-up has
    // set.
    const float ownJump = Climber().JumpHeight;
    for (const bool dies : {false, true}) {
        // Speed is already running when the pad takes over. If the power jump kept the values it
        // found and put those back, the climber would be left with the speed bonus's jump instead
        // of its own.
        Bonuses().ActivateBonus<Bonus::SpeedBonus>();
        StandOn("Pad");
        // The jump of 29 has to outlast the step from the pad to the tower.
        StandOn("Tower");
        EXPECT_FLOAT_EQ(Climber().JumpHeight, 29);
        EXPECT_FALSE(Bonuses().Find<Bonus::SuperJumpBonus>()->IsAvailable());
        if (dies) {
            Die();
        } else {
            StandAt({0, 27, 41});
            StepAside();
        }
        EXPECT_FLOAT_EQ(Climber().JumpHeight, ownJump);
        EXPECT_TRUE(Bonuses().Find<Bonus::SuperJumpBonus>()->IsAvailable());
    }
}

TEST_F(PrisonTest, SpeedReturnsAfterAnotherPowerUpAndEndsWithItsStretch) {
    Play("treadmills");
    StandAt({0, 0, 7});
    StandOn("Lap0/Rest");
    // The launcher takes speed's place for a moment. Once it is put off, speed must be current
    // again without the player entering the stretch a second time.
    Bonuses().ActivateBonus<Bonus::RocketLauncherBonus>();
    Bonuses().DeactivateCurrentBonus();
    EXPECT_TRUE(Bonuses().IsCurrent<Bonus::SpeedBonus>());
    StepAside();
    EXPECT_TRUE(Bonuses().CanActivate());
    EXPECT_TRUE(Bonuses().Find<Bonus::SuperJumpBonus>()->IsAvailable());
}

/// The shipped level, with the player at one of its save points.
class PrisonSlowTest : public PrisonTest {
protected:
    void PlayFrom(int point) {
        // Saved ahead of Enter so that the progress is there when the level loads.
        Store().Save("lvl10Progress", point);
        Enter("lvl10");
    }
    SceneObject& Arena(const std::string& path) { return At("Course/arena/" + path); }
    void EnterArena() { PutPlayer(Arena("Rack").Position() + Vec3(0, 1, 2)); }
    bool IsArmed() { return Bonuses().IsCurrent<Bonus::RocketLauncherBonus>(); }

    // Moves the first spawned bot each time, so a reference to its Player taken after one call
    // still follows it after the next. The four frames give the zones time to notice it.
    BotSystem::Bot& PutBot(Vec3 feet) {
        BotSystem::Bot& bot = *The<BotSystem::BotSpawner>().SpawnedBots().Value().at(0);
        bot.Get<Player>().SetPositionAndRotation(feet + Axis::Up, Quat());
        Step(4);
        return bot;
    }
};

TEST_F(PrisonSlowTest, EveryAttemptMeetsAWholeBossAndItsDeathOpensTheDoorsOnce) {
    PlayFrom(11);
    auto& boss = The<BossHealth>();
    EnterArena();
    // Leaves the boss short of its full 7, so that the 7 read after the restart proves it was made
    // whole.
    boss.Damage(3);
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(); })) << "the boss catches one who stands still";
    EXPECT_FALSE(IsArmed());
    EXPECT_FALSE(At("Hud/Warden").IsActiveSelf());

    The<IGameState>().Restart();
    // The boss has to be back at its place before the player enters again, or the second attempt
    // would begin in the middle of its return.
    ASSERT_TRUE(RunUntil([&] { return Distance(boss.Object().Position(), Arena("Home").Position()) < 1; }));
    EnterArena();
    EXPECT_TRUE(IsArmed());
    EXPECT_EQ(boss.CurrentHealth(), 7);
    // Seven hits use up the health; the last two fall on a boss that is already beaten and must
    // not upset the doors or the windup of the fight.
    for (int hit = 0; hit < 9; ++hit) boss.Damage(1);
    Run(3);
    EXPECT_FALSE(IsArmed());
    EXPECT_FALSE(At("Hud/Warden").IsActiveSelf());
    EXPECT_NEAR(Arena("Gatehouse/Door1").LocalPosition().x, 5.7F, 0.01F);
    // The boss is no longer found in the world from here on, so the reference to it must not be
    // used below.
    EXPECT_FALSE(GetWorld().Find<BossHealth>());

    // With the boss beaten, a new attempt must not hand out the launcher again in the empty arena.
    Die();
    The<IGameState>().Restart();
    EnterArena();
    EXPECT_FALSE(IsArmed());
}

TEST_F(PrisonSlowTest, AMissileStrikesTheBossOnceThoughItTouchesTwoOfItsPartsInOneStep) {
    PlayFrom(11);
    EnterArena();
    auto& boss = The<BossHealth>();
    // A second collider on the same boss, so that a missile created inside it touches two at once.
    // One strike takes 7 to 6; counting each collider would give 5.
    boss.Object().Add<BoxCollider>().SetSize({3.4F, 2.8F, 2.5F});
    Instantiate(Template("levels/lvl10/parts/missile"), {.position = boss.Object().Position() + Vec3(0, 1, 0)});
    Step(2);
    EXPECT_EQ(boss.CurrentHealth(), 6);
}

TEST_F(PrisonSlowTest, ABotKeepsNoBoostBeyondItsStretchOrItsDeath) {
    PlayFrom(9);
    const auto enter = [&](const std::string& zone) -> BotSystem::Bot& {
        // PutBot adds one unit back, so the bot ends up one below the zone's position.
        return PutBot(At("Course/" + zone).Position() - Axis::Up * 2.0F);
    };
    BotSystem::Bot& bot = enter("treadmills/BotsDash");
    const auto& runner = bot.Get<Player>();
    const float ownJump = runner.JumpHeight;
    EXPECT_EQ(runner.stats->CurrentIndex(), 2);
    enter("treadmills/BotsSlow");
    EXPECT_EQ(runner.stats->CurrentIndex(), 0);

    // The boosts are laid over one another, with the jump taken twice, so a value saved in the
    // middle could pass for the bot's own. The death must still bring back the first jump height
    // and stats index 0.
    for (const char* zone : {"spring_towers/Boost", "treadmills/BotsDash", "spring_towers/Boost"}) enter(zone);
    EXPECT_GT(runner.JumpHeight, ownJump);
    bot.Get<BotSystem::DeadHandler>().Kill(BotSystem::DeathCause::DeadZone);
    EXPECT_FLOAT_EQ(runner.JumpHeight, ownJump);
    EXPECT_EQ(runner.stats->CurrentIndex(), 0);
}

TEST_F(PrisonSlowTest, ATeleportGoesOnlyToASavePointTheLevelHas) {
    PlayFrom(2);
    auto& manager = The<PrisonLevelManager>();
    manager.Teleport(3);
    // A teleport moves the player but leaves the saved progress as it was.
    EXPECT_EQ(Store().Load<int>("lvl10Progress"), 2);
    Step(10);
    const Vec3 landing = At("Course/Landing3").Position();
    EXPECT_LT(Distance(At("Player").Position(), landing), 1.5F);
    // One number below the first point and one past 11, the furthest point these tests start from.
    // Either must leave the player where it is.
    for (const int nowhere : {-1, 12}) {
        manager.Teleport(nowhere);
        EXPECT_LT(Distance(At("Player").Position(), landing), 1.5F) << nowhere;
    }
    EXPECT_TRUE(IsAlive());
}

TEST_F(PrisonSlowTest, ABotThatWasNeverBoostedKeepsItsOwnJumpThroughAnExit) {
    PlayFrom(9);
    const Vec3 exit = At("Course/spring_towers/Exit0").Position();
    const Vec3 ground = At("Course/spring_towers/Pad").Position();
    // The exit's x and z at the pad's height, so the bot is on the ground below the exit without
    // having met a boost.
    BotSystem::Bot& bot = PutBot({exit.x, ground.y, exit.z});
    const auto& runner = bot.Get<Player>();
    const float ownJump = runner.JumpHeight;
    const float ownFall = runner.FallGravity;
    PutBot({exit.x, ground.y, exit.z - 5});
    EXPECT_FLOAT_EQ(runner.JumpHeight, ownJump);
    EXPECT_FLOAT_EQ(runner.FallGravity, ownFall);
    // Keeps the comparisons above from passing on a jump that was already zero when it was read.
    EXPECT_GT(ownJump, 0);
}

TEST_F(PrisonSlowTest, ABotCatchesItsBreathAtAStopOfTheFastStretch) {
    PlayFrom(9);
    const Vec3 stop = At("Course/treadmills/Lap0/Rest").Position();
    int framesAtRest = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            const auto& bots = The<BotSystem::BotSpawner>().SpawnedBots().Value();
            const bool isResting = std::ranges::any_of(bots, [&](const auto& bot) {
                // The template keyword is needed because the type of bot depends on the lambda's
                // auto parameter.
                const auto& runner = bot->template Get<Player>();
                return runner.stats->CurrentIndex() == 2 && Distance(runner.position(), stop) < 3 &&
                       IsZero(runner.lateralVelocity());
            });
            // RunUntil asks once per frame, so this counts frames in a row and a single frame
            // without a resting bot starts it over. More than 10 frames rules out a bot that
            // merely passes through zero speed while turning.
            framesAtRest = isResting ? framesAtRest + 1 : 0;
            return framesAtRest > 10;
        },
        120));
}

}  // namespace
}  // namespace Cragspire::Levels::Prison
