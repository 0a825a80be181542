/*
 * Tests how a bot turns its route into movement: steering, path search, jumps, links over gaps,
 * commands and ladders. Most tests use an inert bot and start its movement by hand, so that no
 * command of its own interferes. The path state decides between a straight line and a searched
 * path, while jump points and links act on the bot as it passes. Results are read from its place
 * in the yard, its input or a count of jumps.
 */
#include "bots/core/core_add_ons.h"
#include "bots/jumps/jump_handler.h"
#include "bots/jumps/zone_link.h"
#include "character/states/ladder_state.h"
#include "tests/bots/bot_test.h"

namespace Cragspire::BotSystem {
namespace {

class BotSteering : public BotTest {
protected:
    /// An island beyond a gap at the end of the yard, with the marker "Beyond".
    static constexpr const char* Island =
        R"(, {"name": "Island", "position": [0, -0.5, 49], "BoxCollider": {"size": [12, 1, 2]}},
                                               {"name": "Beyond", "position": [0, 0, 49], "TargetPoint": {}})";
    static constexpr const char* ToTheIsland =
        R"("DestinationPointHolderCourse": {"_resetProgressOnDead": true, "_endPoints": ["Goal", "Beyond"]})";

    // Returns the live counter, not a copy, so later jumps show through the reference. Call it
    // once in a test: a second subscription would count each jump twice.
    int& CountJumps() {
        TheBot().Get<Player>().playerEvents.OnJump.Subscribe(Spawner(), [this] { ++_jumps; });
        return _jumps;
    }

private:
    int _jumps = 0;
};

TEST_F(BotSteering, TheStickRunsOnlyAlongZAndNeverQuiteStraight) {
    Play(Inert);
    TheBot().PathStates().EnterIn<WaypointState>();
    Move();
    const auto& input = TheBot().Get<BotInput>();
    const struct {
        Vec3 goal;
        bool runs;
        Vec3 heading;
    } cases[] = {
        {{0, 0, 40}, true, Normalized(Vec3(0.1F, 0, 1))},
        // A small part turns positive, whatever its sign.
        {{-40, 0, -2}, false, Normalized(Vec3(-1, 0, 0.1F))},
    };
    // The first goal lies straight ahead, yet a sideways part of 0.1 is expected. The second lies
    // far to the side and slightly behind, at -40 and -2, and its part along z becomes +0.1.
    for (const auto& [goal, runs, heading] : cases) {
        Yard("Goal").SetLocalPosition(goal);
        // The goal has just been moved, so it is chosen again to make the bot steer for its new
        // place.
        TheBot().Get<IDestinationPoint>().SetPoint(1);
        Step();
        EXPECT_EQ(input.IsRunning, runs) << goal.x;
        EXPECT_LT(Distance(Normalized(input.MovementDirection), heading), 0.02F) << goal.x;
        EXPECT_THAT(Length(input.MovementDirection), testing::AllOf(testing::Ge(0.75F), testing::Le(1.0F)));
    }
}

TEST_F(BotSteering, ASearchedPathLeadsRoundAWallAndAStraightLineDoesNot) {
    Play(
        Inert,
        R"(, {"position": [-2, 2, 10], "BoxCollider": {"size": [8, 4, 1]}}, {"position": [2, 2, 9], "BoxCollider": {"size": [0.5, 4, 2]}})");
    TheBot().PathStates().EnterIn<WaypointState>();
    Move();
    // The wall covers x from -6 to 2, and a lip at its right end reaches back to z = 8. A bot that
    // walks straight along x = 0 is caught in that corner and cannot slide round it.
    EXPECT_FALSE(Reaches(11, 4));
    TheBot().PathStates().EnterIn<AstarState>();
    // The search starts from where the bot got stuck, so it also has to lead back out of the
    // corner.
    EXPECT_TRUE(Reaches(38.5F));
}

TEST_F(BotSteering, ItCrossesAGapByALinkEvenIfItSearchesInMidAir) {
    Play(
        Inert,
        Island +
            std::string(
                R"(, {"template": "bots/jump", "name": "Jump", "position": [0, 0, 44.7], "JumpPoint": {"CanDoubleJump": false}, "ZoneLink": {"_end": "../Beyond"}})"),
        ToTheIsland);
    Move();
    // The floor ends at z = 45 and the island spans 48 to 50, so past 46 the bot is above the gap.
    ASSERT_TRUE(Reaches(46));
    // Entering the movement state again in mid-air starts over with no ground below. The bot must
    // land on the island all the same.
    Move();
    Run(1.5F);
    EXPECT_NEAR(Place().z, 49, 1.2);
    // The height shows that it stands on the island, as the place along z alone would also fit a
    // bot that is falling past it.
    EXPECT_NEAR(Place().y, 0, 0.1);

    const auto& link = Yard("Jump").Get<ZoneLink>();
    EXPECT_TRUE(link.IsActive());
    // The marker goes from z = 49 to 57, beyond the island's end at 50, so the link has nothing
    // left to reach and must notice it by itself.
    Yard("Beyond").Translate({0, 0, 8});
    Step(18);
    EXPECT_EQ(link.Status(), LinkStatus::FailedToConnect);
}

TEST_F(BotSteering, WithoutALinkItHeadsStraightAcross) {
    Play(
        Inert,
        Island +
            std::string(
                R"(, {"position": [0, 0, 44.7], "JumpPoint": {"CanDoubleJump": false}, "BoxCollider": {"isTrigger": true, "size": [12, 0.4, 0.3]}})"),
        ToTheIsland);
    Move();
    ASSERT_TRUE(Reaches(48));
    // The island begins at 48, so a bot at this height has cleared the gap and not dropped into
    // it.
    EXPECT_GT(Place().y, -0.1F);
}

TEST_F(BotSteering, JumpsFollowThePointsSettingsTheLinkRuleAndTheFlags) {
    Play(Inert, R"(, {"name": "A", "position": [0, 0, 5], "BoxCollider": {"isTrigger": true, "size": [12, 0.4, 0.3]},
                      "JumpPoint": {"OverrideJumpData": true, "_jumpData": {"ChanceJump": 100, "ChanceDoubleJump": 100, "DoubleJumpDelayRange": 0.2}}},
                     {"name": "B", "position": [0, 0, 20], "BoxCollider": {"isTrigger": true, "size": [12, 0.4, 0.3]}, "JumpPoint": {"LinkJumpPoint": "../A"}})");
    int& jumps = CountJumps();
    // Set down right on A without moving. The jump point must leave an idle bot alone, and the bot
    // goes back to the start for the real run.
    Put({0, 0, 5});
    Put(Vec3(0));
    EXPECT_EQ(jumps, 0) << "it was idle";
    Move();
    ASSERT_TRUE(Reaches(25));
    EXPECT_EQ(jumps, 2) << "twice at A, and not at B, which serves the way back";

    auto& jumper = TheBot().Get<JumpHandler>();
    // Of these three calls only one adds to the count, from 2 to 3. The second comes while the
    // first jump is under way, and the third after the control flags were reset.
    jumper.Jump(false);
    jumper.Jump(false);
    TheBot().ControlFlags = {};
    jumper.Jump(true);
    Run(1);
    EXPECT_EQ(jumps, 3);
    EXPECT_FALSE(jumper.IsJumping());
}

TEST_F(BotSteering, AnUpdaterThatIsDisposedOnArrivalSearchesNoMore) {
    Play(Inert, R"(, {"name": "Mid", "position": [0, 0, 5], "TargetPoint": {}})",
         R"("DestinationPointHolderCourse": {"_resetProgressOnDead": true, "_endPoints": ["Start", "Mid", "Goal"]})");
    const TargetPoint& goal = Yard("Goal").Get<TargetPoint>();
    auto& route = TheBot().Get<IDestinationPoint>();
    Move();
    ASSERT_TRUE(RunUntil([&] { return route.GetCurrentTargetData().GetTargetPoint() == &goal; }, 5));
    const float arrival = Place().z;
    // Disposed in the moment the route turns to Goal, when a search for the new target may still
    // be waiting for its delay.
    std::dynamic_pointer_cast<PathUpdater>(TheBot().GetPathUpdater())->Dispose();
    Run(1);
    EXPECT_NEAR(Place().z, arrival, 0.5) << "its delayed search must not set it off again";
}

TEST_F(BotSteering, CommandsRunByThemselvesAndALeaverGoes) {
    Play(R"("_isRespawnOnDead": false, "_overrideActions": true,
            "_commandsHolder": {"Commands": [{"Command": {"type": "LeaveCommand", "_leaveTimeRange": 1}, "Weight": 1}, {"Command": {"type": "MoveCommand"}, "Weight": 0}]})");
    ASSERT_TRUE(RunUntil([&] { return TheBot().IsDead(); }, 5));
    EXPECT_TRUE(TheBot().ControlFlags.IsLeaved);
    EXPECT_EQ(TheBot().Get<DeadHandler>().Cause(), DeathCause::Left);
    // Long enough for a respawn or another command to show, if either were still to come.
    Run(5);
    EXPECT_TRUE(TheBot().IsDead()) << "its brain must rest";
}

struct TestWings : Component, IBotWings {
    const ReactiveProperty<std::optional<float>>& ClimbSpeed() const override { return speed; }
    ReactiveProperty<std::optional<float>> speed;
};

TEST_F(BotSteering, OnALadderItNeedsWingsAndMayJumpOff) {
    Play(
        R"("_overrideActions": true, "_commandsHolder": {"Commands": [{"Command": {"type": "JumpLadderCommand", "_jumpChance": 100}, "Weight": 1}]})",
        R"(, {"template": "kit/ladder", "position": [0, 0, 3], "with": {"height": 30}})");
    Bot& bot = TheBot();
    auto& wings = bot.Object().Add<TestWings>();
    // The old wings must be released first, since the container refuses a type that is already
    // registered.
    bot.ComponentsContainer().Release<IBotWings>();
    bot.ComponentsContainer().Register<IBotWings>(&wings);
    bot.AddProperty<SpeedMultiplierProperty>();
    // The brain rests so that the jump command, whose chance is 100, cannot throw the bot off the
    // ladder before it is forced below.
    bot.Get<BotBehaviour>().Stop();
    bot.PathStates().EnterIn<WaypointState>();
    Move();
    const auto isOnLadder = [&] { return bot.Get<Player>().states->IsCurrentOfType<LadderPlayerState>(); };
    ASSERT_TRUE(RunUntil(isOnLadder, 3));
    const float grip = Place().y;
    Run(1);
    // While the wings have given no speed yet, the bot holds on without climbing or sliding.
    EXPECT_NEAR(Place().y, grip, 0.01);
    wings.speed.Set(1);
    // The speed is cleared at once, but having been set is enough: the bot climbs more than 2 m in
    // the next 2 seconds.
    wings.speed.Set(std::nullopt);
    Run(2);
    EXPECT_GT(Place().y, grip + 2);

    bot.Get<BotBehaviour>().ForceCurrentCommand();
    Step(3);
    EXPECT_FALSE(isOnLadder());
    // Jumping off also sends the route back to its start, so the bot does not make for the goal
    // from the foot of the ladder.
    EXPECT_EQ(bot.Get<IDestinationPoint>().GetCurrentTargetData().GetTargetPoint(), &Yard("Start").Get<TargetPoint>());
}

}  // namespace
}  // namespace Cragspire::BotSystem
