/*
 * Tests the moving and reacting objects of a level, among them hazards, springs, panels, toggles,
 * gates, belts, signs and ball games, and the tools that build them. Scenes are given as JSON; the
 * player is set down by his soles or walks by a held stick, and some objects are tested without
 * him. After a given time, positions, health and event counts are compared with figures that
 * follow from the settings in the scene text. Where a table of cases is run, each case starts a
 * scene of its own.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/shapes/shape.h"
#include "engine/ui/text.h"
#include "levels/props/ball_games.h"
#include "levels/props/model_tools.h"
#include "levels/register_levels.h"
#include "levels/world_objects/movers.h"
#include "levels/world_objects/switches.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

class WorldObjects : public CharacterTest {
protected:
    // The scene texts name these components, so they must be registered before the first scene is
    // built.
    WorldObjects() { RegisterLevels(registry); }

    void Put(Vec3 soles, Vec3 velocity = Vec3(0)) {
        player->SetPositionAndRotation(soles + Axis::Up * 1.005F, Quat());
        // Set on each call, so that by default the speed of an earlier fall or walk does not carry
        // over.
        player->velocity = velocity;
    }
    // Looks at the height after each frame, since the peak of a jump lies somewhere within the
    // time and not at its end.
    float HighestIn(float seconds) {
        float highest = Soles().y;
        for (float time = 0; time < seconds; time += FrameTime) {
            Step();
            highest = std::max(highest, Soles().y);
        }
        return highest;
    }
};

TEST_F(WorldObjects, AHazardHitsOnceForEachRecoveryAndSomeOnlyFromAbove) {
    // The first hazard is a box of 30 around x = 50 in which the player can stand; the second is a
    // solid block that hurts only from above, by 2.
    PlayOnFloor(R"({"BoxCollider": {"size": 30}, "position": [50, 0, 0], "Hazard": {}},
                   {"BoxCollider": {"size": [2, 2, 2]}, "position": [0, 0, 3], "Hazard": {"isSolid": true, "damageOnlyFromAbove": true, "damage": 2}})");
    input->stick = Axis::Forward;
    Run(1.5F);
    // Walking into the side of the block costs nothing; the fall onto it below takes health from 3
    // to 1.
    EXPECT_EQ(player->health->current(), 3);
    input->stick = Vec3(0);
    Put({0, 3, 3});
    Run(0.6F);
    EXPECT_EQ(player->health->current(), 1);

    // Waits out the recovery from the last hit, which would otherwise swallow the first one of the
    // next part.
    Run(1);
    player->health->Set(3);
    Put({50, 0, 0});
    // The player stays inside the hazard: one hit by 0.9 s and a second by 1.2 s, so a new hit
    // needs the recovery to end first.
    Run(0.9F);
    EXPECT_EQ(player->health->current(), 2);
    Run(0.3F);
    EXPECT_EQ(player->health->current(), 1);
}

TEST_F(WorldObjects, ASpringThrowsFromItsTopOnly) {
    PlayOnFloor(R"({"template": "kit/spring", "position": [0, 1.3, 3], "with": {"force": 25}})");
    input->stick = Axis::Forward;
    // Walking against the spring from the side must not lift the player.
    EXPECT_LT(HighestIn(1), 0.1F);
    input->stick = Vec3(0);
    Put({0, 2, 3});
    // The throw starts about 1.3 up and rises by speed squared over twice the gravity: 25 * 25 /
    // 76 = 8.2, so the peak is near 9.5.
    EXPECT_NEAR(HighestIn(1.2F), 1.3F + 25 * 25 / 76.0F, 0.4F);
    // The throw counts as the first jump.
    EXPECT_EQ(player->jumpCounter(), 1);
}

TEST_F(WorldObjects, APanelFollowsWhatMayPressIt) {
    // The three results are read in turn: with the player on the panel, after he has left it, and
    // with a crate dropped on it. Without autoToggle a pressed panel stays pressed, so the first
    // row is true throughout. With requireStomp neither standing on it nor the crate is enough.
    const struct {
        const char* fields;
        bool byPlayer, afterPlayer, byCrate;
    } cases[] = {{"", true, true, true},
                 {R"("autoToggle": true)", true, false, true},
                 {R"("autoToggle": true, "requirePlayer": true)", true, false, false},
                 {R"("requireStomp": true)", false, false, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.fields);
        // Doubled braces come out of fmt::format as single ones, so the fields end up inside the
        // braces of the Panel.
        PlayOnFloor(fmt::format(R"({{"name": "Panel", "BoxCollider": {{"size": [2, 0.2, 2]}}, "Panel": {{{}}}}})",
                                expected.fields),
                    {0, 0.1F, 0});
        const Panel& panel = Named("Panel").Get<Panel>();
        Run(0.2F);
        EXPECT_EQ(panel.activated(), expected.byPlayer);
        Put({5, 0, 0});
        Run(0.1F);
        EXPECT_EQ(panel.activated(), expected.afterPlayer);
        Make(R"({"BoxCollider": {}, "Rigidbody": {}, "position": [0, 0.7, 0]})");
        Run(0.5F);
        EXPECT_EQ(panel.activated(), expected.byCrate);
    }
}

TEST_F(WorldObjects, TheSwitchBridgeRisesSinksAndRisesAgain) {
    PlayOnFloor(R"({"template": "kit/switch_bridge", "with": {"seconds": 2}})", {5, 0, 0});
    for (int press = 0; press < 2; ++press) {
        Put({0, 0.2F, -2.5F});
        Run(0.3F);
        Put({5, 0, 0});
        // By now 1.8 s have passed since the player was put on the switch, and the span must be up
        // at 0; 3.2 s later it must have sunk to -11. The second round shows that the switch can
        // be used again.
        Run(1.5F);
        EXPECT_NEAR(Named("SwitchBridge/Span").Position().y, 0, 0.05F);
        Run(3.2F);
        EXPECT_NEAR(Named("SwitchBridge/Span").Position().y, -11, 0.05F);
    }
}

TEST_F(WorldObjects, ChainedTogglesSettleAndANewRequestReplacesThePendingOne) {
    // The two toggles trigger each other, so a toggle asked for the state it already has must not
    // pass the request on, or they would never settle.
    Play(
        R"({"name": "A", "Toggle": {"delay": 0.5, "multiTrigger": ["/B"]}}, {"name": "B", "Toggle": {"multiTrigger": ["/A"]}})");
    Toggle& first = Named("A").Get<Toggle>();
    const int& changes = Count(Named("B").Get<Toggle>().onDeactivate);
    first.Set(false);
    Run(0.3F);
    // Comes 0.3 s into the delay of 0.5 s and replaces the request to switch off, so B hears
    // nothing.
    first.Set(true);
    Run(1);
    EXPECT_EQ(changes, 0);
    first.Set(false);
    Run(2);
    // One request switches A off and B once; B's request back to A changes nothing more.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(first.state);
}

TEST_F(WorldObjects, AWarpGateRedirectsTheSpeedUnlessTheStickOpposesIt) {
    // The second value is the side of the exit on which the player comes out: 1 along the turned
    // direction, -1 when the stick points against it.
    const std::pair<Vec3, float> cases[] = {{Vec3(0), 1}, {Axis::Left, -1}};
    for (const auto& [stick, side] : cases) {
        PlayOnFloor(R"({"template": "kit/warp_gate", "position": [0, 0, 5], "with": {"to": [20, 0, 0], "turn": 90}})");
        input->stick = stick;
        Put({0, 1, 4.6F}, {0, 0, 6});
        RunUntil([&] { return Soles().x > 10; });
        EXPECT_NEAR(Soles().x, 20 + 1.6F * side, 0.2F);
        // The turn of 90 degrees makes a speed of 6 along z one of 6 along x. With the stick to
        // the left it becomes -6, and the player appears at 20 - 1.6 instead of 20 + 1.6.
        EXPECT_THAT(player->lateralVelocity(), IsNear(Axis::Right * (6 * side), 1));
    }
}

TEST_F(WorldObjects, APlainPortalKeepsTheFacing) {
    PlayOnFloor(R"({"name": "Exit", "position": [20, 1, 0], "rotation": [0, 90, 0]},
                   {"position": [0, 1, 3], "BoxCollider": {"isTrigger": true}, "Portal": {"_exitPoint": "/Exit", "_exitOffset": 2}})");
    input->stick = Axis::Forward;
    RunUntil([&] { return Soles().x > 10; });
    // The exit is turned by 90 degrees and so faces along x; the offset of 2 then gives 20 + 2 =
    // 22. The player still faces along z, as he did on entering.
    EXPECT_THAT(Soles(), IsNear(Vec3(22, 0, 0), 0.2F));
    EXPECT_THAT(player->Object().Forward(), IsNear(Axis::Forward, 0.01F));
}

TEST_F(WorldObjects, ABeltCarriesPlayersAndBodiesAndABuoyFloats) {
    Play(
        R"({"template": "kit/belt", "with": {"speed": 2}}, {"name": "Crate", "position": [1.2, 0.5, 0], "BoxCollider": {}, "Rigidbody": {}},
            {"template": "kit/pool", "position": [30, 0.3, 0]}, {"template": "kit/buoy", "position": [30, -1, 0]})");
    Run(2);
    // A speed of 2 for 2 s makes 4 units, for the player and the crate alike.
    EXPECT_NEAR(Soles().z, 4, 0.3F);
    EXPECT_NEAR(Named("Crate").Position().z, 4, 0.4F);
    Run(4);
    // The buoy comes to rest where its lift balances gravity, at -9.81 / 22 = -0.45.
    EXPECT_NEAR(Named("Buoy").Position().y, -9.81F / 22, 0.05F);
}

TEST_F(WorldObjects, EachJumpTurnsAGridPlatformOver) {
    Play();
    const SceneObject& hinge = *Make(R"({"template": "kit/flipper", "position": [10, 0, 0]})").FindChild("Hinge");
    // The first jump turns the platform upside down and the second turns it back.
    for (const float up : {-1.0F, 1.0F}) {
        Step();
        input->BufferJump();
        Run(1.2F);
        EXPECT_THAT(hinge.Up(), IsNear(Axis::Up * up, 0.01F));
    }
}

TEST_F(WorldObjects, ASignIsReadFromTheFrontWhileTheCameraSeesIt) {
    PlayOnFloor(R"({"name": "Camera", "Camera": {}}, {"template": "kit/sign", "position": [0, 0, 3]})");
    const auto scaleSoon = [&] {
        // Gives the bubble time to grow or shrink fully before its scale is read.
        Run(0.4F);
        return Named("Sign/Bubble").LocalScale().x;
    };
    EXPECT_EQ(scaleSoon(), 1);
    Named("Camera").SetRotation(Euler(0, 180, 0));
    EXPECT_EQ(scaleSoon(), 0);
    Named("Camera").SetRotation(Quat());
    EXPECT_EQ(scaleSoon(), 1);
    // Now the player stands behind the sign at z = 3, so it closes although the camera still sees
    // it.
    Put({0, 0, 6});
    EXPECT_EQ(scaleSoon(), 0);
}

TEST_F(WorldObjects, AGliderOpensWithItsPlayerAndARigWakesItsChildren) {
    Play();
    SceneObject& wings =
        Make(R"({"Glider": {}, "MobileRig": {}, "children": [{"active": false}]})", {.parent = &player->Object()});
    // The rig wakes the inactive child within one frame, while the glider stays folded at scale 0.
    Step();
    EXPECT_TRUE(wings.Child(0).IsActiveSelf());
    EXPECT_EQ(wings.LocalScale().x, 0);
    player->playerEvents.OnGlidingStart.Raise();
    Run(0.35F);
    EXPECT_NEAR(wings.LocalScale().x, 0.5F, 0.05F);
    // Stopped half way through opening, the glider must fold again from there.
    player->playerEvents.OnGlidingStop.Raise();
    Run(0.8F);
    EXPECT_EQ(wings.LocalScale().x, 0);
}

TEST_F(WorldObjects, ADelayUnpausesAndRoundsUp) {
    // Time stands still here, so the delay can only run out if it sets time going again itself.
    Time().SetScale(0);
    const Ref<SceneObject> timed =
        Make(R"({"Delay": {"_delay": 2.5, "_reachedEnd": {"target": ".:Delay", "call": "_Delete"}}})");
    // A delay of 2.5 is rounded up to 3 s: the object is still there after 2.9 s and gone after
    // 3.1 s.
    Run(2.9F);
    EXPECT_TRUE(timed);
    Run(0.2F);
    EXPECT_FALSE(timed);
}

TEST_F(WorldObjects, TheBasketballScoresComesBackAndLeavesGravityAsItWas) {
    // Read before the scene is built, because the game changes the gravity of the whole physics
    // while it is there.
    const Vec3 gravity = Shared<Physics>().Gravity();
    PlayOnFloor(R"({"template": "kit/basketball"})", {0, 0.2F, 0});
    RunUntil([&] { return Named("Basketball/Hoop").Get<Animator>().GetBool("play"); });
    EXPECT_EQ(Shared<Physics>().Gravity().y, -18);
    Run(1);
    EXPECT_THAT(Named("Basketball/Ball").Position(), IsNear(Named("Basketball/Tee").Position(), 0.1F));
    // Loading an empty scene removes the game, which must put the former gravity back.
    PlayScene("[]");
    EXPECT_EQ(Shared<Physics>().Gravity(), gravity);
}

TEST_F(WorldObjects, AFootballCanBeRunIntoTheGoal) {
    Play(R"({"template": "kit/football"})", {0, 0, -6});
    input->stick = Axis::Forward;
    RunUntil([&] { return Named("Football/Goal/Score/Count").Get<Text>().GetText() == "1"; }, 8);
    // After the goal the ball lies at z = -2 again, ready for the next run.
    EXPECT_NEAR(Named("Football/Ball").Position().z, -2, 0.3F);
}

TEST_F(WorldObjects, TheBuildersToolsKeepSizesInTheWorld) {
    SceneObject& block = Make(
        R"({"scale": [4, 2, 5], "ClimbupSizeFitter": {"items": [{"transform": "Hold", "Orientation": "Z"}]}, "children": [{"name": "Hold"}]})");
    block.Get<ClimbupSizeFitter>().SetScale();
    // Local values are multiplied by the block's scale: a local height of 0.25 is 0.25 * 2 = 0.5
    // in the world, and so is the offset of 0.25 below.
    EXPECT_EQ(block.Child(0).LocalScale(), Vec3(1, 0.25F, 0.0625F));
    EXPECT_EQ(block.Child(0).LocalPosition().y, 0.25F);

    SceneObject& model = Make(
        R"({"scale": 2, "Shape": {"mesh": "Rock"}, "BoxCollider": {"size": [1, 2, 3], "center": [0, 1, 0]}, "ReplaceModelWithCube": {}})");
    model.Get<ReplaceModelWithCube>().Replace();
    EXPECT_EQ(model.Get<Shape>().GetMesh(), Primitive::Box);
    // The cube takes the place of the collider. Scaled by 2, the size 1, 2, 3 becomes 2, 4, 6
    // around a centre at y = 2, so it reaches from (-1, 0, -3) to (1, 4, 3).
    EXPECT_THAT(model.Get<Shape>().WorldBounds().max, IsNear(Vec3(1, 4, 3), 0.01F));
    EXPECT_THAT(model.Get<Collider>().GetBounds().min, IsNear(Vec3(-1, 0, -3), 0.01F));
}

}  // namespace
}  // namespace Cragspire
