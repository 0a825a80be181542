/*
 * Plays small scenes, written as JSON text, in which zones hold, redirect or retire bots. A test
 * puts a bot at a point, moves a scene object with `Shift`, and reads what the bot may do now
 * through `CanMove` or its current target. Most answers hang on distances and delays given in the
 * JSON, so the numbers in the C++ lines belong to those in the scene above them.
 */
#include "bots/zones/moving_platform_zones.h"
#include "tests/bots/bot_test.h"

namespace Cragspire::BotSystem {
namespace {

class BotZones : public BotTest {
protected:
    bool CanMove(size_t bot = 0) { return TheBot(bot).ControlFlags.CanMove; }
    void Shift(const std::string& object, float z) {
        // Sets the whole local position, so x becomes 0 and y becomes 1 whatever they were. The
        // three steps after it let the triggers notice the move before the test asks.
        Yard(object).SetLocalPosition({0, 1, z});
        Step(3);
    }
};

TEST_F(BotZones, ABallOpensAWindowAndADeadBotForgetsTheZone) {
    Play(
        Inert,
        R"(, {"name": "Ball", "position": [0, 1, 30], "SphereCollider": {"isTrigger": true}, "Rigidbody": {"isKinematic": true}},
                     {"name": "Gate", "position": [0, 1, 30], "BallTrigger": {}, "BoxCollider": {"isTrigger": true}},
                     {"position": [0, 1, 10], "BallZone": {"_ball": "../Ball", "_trigger": "../Gate", "_canMoveTime": 1}, "BoxCollider": {"isTrigger": true, "size": 3}})");
    Put({0, 0, 10});
    EXPECT_FALSE(CanMove());
    // The ball leaves the gate at z = 30, and that opens the window of `_canMoveTime`, one second.
    Shift("Ball", 35);
    EXPECT_TRUE(CanMove());
    // `Shift` has already used three steps of the window, so a further second ends beyond it.
    Run(1);
    EXPECT_FALSE(CanMove());

    Kill();
    ASSERT_TRUE(RunUntil([&] { return !TheBot().IsDead(); }));
    // The ball has to be back in the gate before it can leave it a second time.
    Shift("Ball", 30);
    Shift("Ball", 35);
    // Longer than the window of 1 s, so a bot that may move now is free because its death took it
    // off the zone's list, not because the window is open.
    Run(1.2F);
    EXPECT_TRUE(CanMove());
}

TEST_F(BotZones, StopsAndPlatformsGoOnWatchingWhenOneBotLeaves) {
    Play(Inert + std::string(R"(, "_botCount": 2, "_spawnDelayTime": 0)"),
         R"(, {"name": "Seat", "position": [0, 1, 20], "MovingPlatformTarget": {}, "SphereCollider": {"radius": 2}},
              {"name": "Stop", "repeat": 2, "position": [0, 1, "$10 + i * 20"], "MovingPlatformZone": {"_targets": ["../Seat"], "_minDistance": 6}, "BoxCollider": {"size": 2}})");
    // Both bots wait at the stop at z = 10, with the Seat 10 m off and `_minDistance` 6. Bot 0
    // then leaves, which must not end the watch for bot 1.
    Put({0, 0, 10}, 0);
    Put({0, 0, 10}, 1);
    Put(Vec3(0), 0);
    EXPECT_TRUE(CanMove(0));
    EXPECT_FALSE(CanMove(1));
    // From 16 to the stop at 10 is 6 m, just within `_minDistance`.
    Shift("Seat", 16);
    EXPECT_TRUE(CanMove(1));

    // Now the bots stand on the Seat itself. From 23 to the stop at 30 is 7 m, too far to get off;
    // at 24 it is 6 m, and bot 1 is let go.
    Shift("Seat", 23);
    Put({0, 0, 23}, 0);
    Put({0, 0, 23}, 1);
    Put(Vec3(0), 0);
    EXPECT_FALSE(CanMove(1));
    Shift("Seat", 24);
    EXPECT_TRUE(CanMove(1));
}

TEST_F(BotZones, AStopTellsOfAChangeThatANewcomersQuestionBringsToLight) {
    Play(Inert,
         R"(, {"name": "Seat", "position": [0, 1, 20], "MovingPlatformTarget": {}, "SphereCollider": {"radius": 2}},
                     {"name": "Stop", "position": [0, 1, 10], "MovingPlatformZone": {"_targets": ["../Seat"]}, "BoxCollider": {"size": 2}})");
    auto& stop = Yard("Stop").Get<MovingPlatformZone>();
    int changes = 0;
    stop.FlagsChanged.Subscribe(Spawner(), [&] { ++changes; });
    // No step follows, so the stop has had no update in which to see the Seat arrive. The question
    // in the next line has to find it out and raise the event.
    Yard("Seat").SetLocalPosition({0, 1, 10.5F});
    EXPECT_TRUE(stop.GetFlags(&TheBot()).CanMove);
    EXPECT_EQ(changes, 1) << "the bots that wait there would stay";
}

TEST_F(BotZones, InteractionZonesAdvanceOnlyTheirOwnMarkerAndRetireBots) {
    Play(
        Inert,
        R"(, {"name": "Side", "position": [5, 0, 5], "TargetPoint": {}},
              {"position": [0, 1, 5], "ForceNextPointInteractionZone": {"_currentPoint": "../Side"}, "BoxCollider": {"isTrigger": true}},
              {"position": [0, 1, 20], "LeaveZone": {"_delayBeforeStop": 0.2, "_leaveDelay": 1}, "BoxCollider": {"isTrigger": true}})",
        R"("DestinationPointHolderCourse": {"_resetProgressOnDead": true, "_endPoints": ["Start", "Side", "Goal", "Start"]})");
    // In, out and in again. The first entry moves the target from Side on to Goal; at the second
    // the target is no longer Side, so it must stay. An advance at each entry would overshoot
    // Goal.
    for (const float z : {5.0F, 0.0F, 5.0F}) Put({0, 0, z});
    EXPECT_EQ(TheBot().Get<IDestinationPoint>().GetCurrentTargetData().GetTargetPoint(),
              &Yard("Goal").Get<TargetPoint>());

    Put({0, 0, 20});
    // The two delays add up to 0.2 + 1 = 1.2 s: the bot still lives after 1 s and is gone after
    // 1.3 s.
    Run(1);
    EXPECT_FALSE(TheBot().IsDead());
    Run(0.3F);
    EXPECT_TRUE(TheBot().IsDead());
}

TEST_F(BotZones, APlatformSensorReportsPlatformsAlone) {
    Play(
        Inert,
        R"(, {"name": "Sensor", "position": [0, 1, 5], "BotPlatformTrigger": {}, "SphereCollider": {"radius": 0.3, "isTrigger": true}, "Rigidbody": {"isKinematic": true}},
              {"name": "Raft", "layer": "Platform", "position": [0, 1, 10], "BoxCollider": {}},
              {"name": "Rock", "position": [0, 1, 15], "BoxCollider": {}})");
    std::vector<std::string> met;
    Yard("Sensor").Get<BotPlatformTrigger>().OnPlatformEnter.Subscribe(
        Spawner(), [&](SceneObject& platform) { met.push_back(platform.Name()); });
    // The sensor passes into the Raft and then the Rock. Both have a box, but the Raft alone is on
    // the Platform layer.
    Shift("Sensor", 10);
    Shift("Sensor", 15);
    EXPECT_THAT(met, testing::ElementsAre("Raft"));
}

TEST_F(BotZones, ARiderBoardsAndLeavesAPlatformAtItsStops) {
    Play(
        Inert,
        R"(, {"name": "Near", "position": [0, 0, 47]}, {"name": "Far", "position": [0, 0, 57]},
              {"name": "Raft", "position": [0, 0, 47], "BoxCollider": {"size": [4, 1, 4], "center": [0, -0.5, 0]}, "Rigidbody": {"isKinematic": true},
               "MovingPlatform": {"speed": 5}, "WaypointManager": {"waitTime": 2, "waypoints": ["../Near", "../Far"]}, "TargetPoint": {"_pointType": "Dynamic"}},
              {"position": [0, -0.5, 64], "BoxCollider": {"size": [12, 1, 10]}},
              {"name": "Wait", "position": [0, 0, 44], "TargetPoint": {}}, {"name": "Quay", "position": [0, 0, 64], "TargetPoint": {}},
              {"position": [0, 1, 42], "BoxCollider": {"size": [12, 2, 1]}, "SetMovePlatformPathUpdater": {"_data": {
                "WaitPoint": "../Wait", "PlatformPoint": "../Raft", "ExitPlatformPoint": "../Quay",
                "EnterPoint": "../Near", "ExitPoint": "../Far", "WaypointManager": "../Raft"}}},
              {"position": [0, 1, 60], "BoxCollider": {"size": [12, 2, 1]}, "SetWaypointPathUpdaterZone": {}})",
        R"("DestinationPointHolderCourse": {"_resetProgressOnDead": true, "_endPoints": ["Goal", "Wait", "Raft", "Quay"]})");
    TheBot().PathStates().EnterIn<WaypointState>();
    Move();
    // The Raft is 4 m long, so it covers z 45 to 49 at Near and 55 to 59 at Far, where it meets
    // the quay that begins at 59. The bot can't get past the gap without riding.
    EXPECT_TRUE(Reaches(62.5F, 25));
    // Raft and quay both have their tops at height 0, so any other height means that it fell.
    EXPECT_NEAR(Place().y, 0, 0.1);
}

}  // namespace
}  // namespace Cragspire::BotSystem
