/*
 * Builds small scenes from JSON and drives the body through them with scripted input, checking how
 * it takes hold of, moves on and leaves ladders, ledges, walls, poles and water. A test holds the
 * stick towards the obstacle, runs until a named state is reached, then compares speeds and sole
 * heights with numbers that follow from the scene's sizes. The stick keeps its value until it is
 * set again, so a helper that returns with it pushed forward leaves its release to the caller.
 */
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

class ClimbingTest : public CharacterTest {
protected:
    /// A ladder at z = 3 that faces -z, against a deck as high.
    void PlayLadder(float height, Vec3 at = Vec3(0)) {
        // The ladder is 0.2 m thick, so its faces lie at z = 2.9 and 3.1, and the 20 m deck
        // centred on 13.1 begins exactly at 3.1, with no gap between them. Half the height as the
        // centre puts the foot of both at 0.
        PlayOnFloor(
            fmt::format(
                R"({{"name": "Ladder", "position": [0, {1}, 3], "rotation": [0, 180, 0], "BoxCollider": {{"size": [2, {0}, 0.2]}}, "Ladder": {{}}}},
                                   {{"position": [0, {1}, 13.1], "BoxCollider": {{"size": [9, {0}, 20]}}}})",
                height, height / 2),
            at);
    }
    void GrabLadder() {
        input->stick = Axis::Forward;
        RunUntilState("LadderPlayerState");
    }
    void JumpAt(const std::string& obstacle) {
        PlayOnFloor(obstacle);
        input->stick = Axis::Forward;
        input->BufferJump();
    }
    void HangFromLedge() {
        JumpAt(
            R"({"name": "Ledge", "position": [0, 2.5, 3], "layer": "Grabbable", "static": true, "BoxCollider": {"size": [4, 5, 4]}})");
        RunUntilState("LedgeHangingPlayerState");
        input->stick = Vec3(0);
        Run(0.3F);
    }
    bool IgnoresLedge() { return player->controller->IsIgnored(Named("Ledge").Find<Collider>()); }
};

TEST_F(ClimbingTest, ALadderIsClimbedToItsDeck) {
    PlayLadder(8, {0.6F, 0, 0});
    GrabLadder();
    EXPECT_THAT(Soles(), IsNear(Vec3(0, 1.5F, 2.7F), 0.03F));
    EXPECT_TRUE(player->IsClimbing());

    // From 1.5 the body gains 3 m in the pushed second and nothing in the next. A speed in
    // proportion to the quarter push would reach 2.25.
    input->stick = Axis::Forward / 4.0F;
    Run(1);
    input->stick = Vec3(0);
    Run(1);
    EXPECT_NEAR(Soles().y, 4.5, 0.05) << "any push climbs at full speed, and none holds still";

    input->stick = Axis::Forward;
    RunUntil([&] { return !player->IsClimbing(); });
    input->stick = Vec3(0);
    RunUntilState("IdlePlayerState");
    EXPECT_NEAR(Soles().y, 8, 0.01);
    EXPECT_LT(Soles().z, 3.1F + 5) << "decks are built 5 m deep";
}

TEST_F(ClimbingTest, ALadderIsLeftByJumpingOrAtItsFoot) {
    PlayLadder(8);
    GrabLadder();
    input->BufferJump();
    Step();
    EXPECT_THAT(player->velocity, IsNear(Vec3(0, 0, -8), 1e-3F));
    GrabLadder();
    input->stick = Axis::Back;
    RunUntil([&] { return !player->IsClimbing(); });
    EXPECT_THAT(player->velocity, IsNear(Vec3(0, 0, -12), 1e-3F));

    player->CanLadgeClimbing = false;
    input->stick = Axis::Forward;
    Run(4);
    EXPECT_EQ(State(), "WalkPlayerState");
}

TEST_F(ClimbingTest, FromTheDeckALadderIsTakenHoldOfOrAtARunVaulted) {
    for (const bool runs : {false, true}) {
        PlayLadder(8, {0, 8, 7});
        input->stick = Axis::Back;
        input->run = runs;
        // Either outcome ends the wait: the walker takes hold and hangs at rest, the runner is
        // thrown up and out over the ladder.
        RunUntil([&] { return player->IsClimbing() || player->velocity.y > 0; });
        EXPECT_EQ(player->IsClimbing(), !runs);
        EXPECT_THAT(player->velocity, IsNear(runs ? Vec3(0, 16, -8) : Vec3(0), 1e-3F));
        if (!runs) EXPECT_LT(Soles().z, 2.71F);
    }
}

TEST_F(ClimbingTest, WingsMultiplyTheClimbAndEaseOffAtTheTop) {
    PlayLadder(200);
    player->CurrentStats().IsLevel12 = true;
    player->RuntimeStats = {30, 30};
    GrabLadder();
    Step();
    // Thirty times the ordinary 3 m/s. Within the last 2 m a tenth of that is left, and the jump
    // off has ten times the usual 8 m/s.
    EXPECT_FLOAT_EQ(player->verticalSpeed(), 90);
    RunUntil([&] { return Soles().y > 198; });
    EXPECT_FLOAT_EQ(player->verticalSpeed(), 9);
    input->BufferJump();
    Step();
    EXPECT_THAT(player->velocity, IsNear(Vec3(0, 0, -80), 1e-2F));
}

TEST_F(ClimbingTest, ALedgeIsHungFromMovedAlongAndClimbed) {
    HangFromLedge();
    EXPECT_NEAR(Soles().y, 3, 0.01);
    input->stick = Axis::Right;
    Run(2);
    EXPECT_EQ(State(), "LedgeHangingPlayerState");
    EXPECT_NEAR(Soles().x, 1.8, 0.05) << "it stops at the corner";

    input->stick = Axis::Forward;
    RunUntilState("LedgeClimbingPlayerState");
    input->stick = Vec3(0);
    RunUntilState("IdlePlayerState");
    Run(0.5F);
    EXPECT_NEAR(Soles().y, 5, 0.01);
    // The skin must hang from the player again with no offset left, or the figure would be drawn
    // away from its body from then on.
    EXPECT_EQ(player->skin->Parent(), &player->Object());
    EXPECT_THAT(player->skin->LocalPosition(), IsNear(Vec3(0), 0.0F));
}

TEST_F(ClimbingTest, ALedgeIsSolidAgainHoweverItIsLeft) {
    // The lambdas reach player and input through the captured this, so they use what HangFromLedge
    // has just set up. The last one switches the object off two steps after letting go: the
    // collision must come back even while the body is inactive.
    const std::function<void()> ways[] = {
        [&] { input->letGo = true; },
        [&] { player->Respawn({0, 1.1F, -5}, {}); },
        [&] {
            input->letGo = true;
            Step(2);
            player->Object().SetActive(false);
        },
    };
    for (const auto& leave : ways) {
        HangFromLedge();
        EXPECT_TRUE(IgnoresLedge());
        leave();
        Run(0.4F);
        EXPECT_FALSE(IgnoresLedge());
    }
}

TEST_F(ClimbingTest, AWallIsSlidDownAndJumpedOff) {
    JumpAt(
        R"({"name": "Wall", "position": [0, 10, 3], "layer": "Grabbable", "tag": "Platform", "BoxCollider": {"size": [9, 20, 4]}, "EmptyPlatform": {}})");
    RunUntilState("WallDragPlayerState");
    input->stick = Vec3(0);
    Run(0.25F);
    EXPECT_NEAR(player->verticalSpeed(), -3, 0.01);
    EXPECT_TRUE(player->platform());
    input->BufferJump();
    Step();
    EXPECT_THAT(player->velocity, IsNear(Vec3(0, 0, -8), 1e-3F));
    EXPECT_FALSE(player->platform()) << "or the wall would drag the body through the air";
}

TEST_F(ClimbingTest, APoleIsCaughtCircledClimbedAndJumpedOff) {
    JumpAt(R"({"position": [0, 4, 2.8], "CapsuleCollider": {"radius": 0.3, "height": 8}, "Pole": {}})");
    RunUntilState("PoleClimbingPlayerState");
    input->stick = {1, 0, 1};
    Run(2);
    input->stick = Vec3(0);
    Step(2);
    // Taken before the jump, because the direction of the jump is judged by it. The body came from
    // -z, so a wide angle to Back shows that it has gone round. The distance is the pole's radius
    // of 0.3 plus about 0.2.
    const Vec3 fromAxis = Horizontal(Soles() - Vec3(0, 0, 2.8F));
    EXPECT_NEAR(Length(fromAxis), 0.51, 0.02);
    EXPECT_GT(Angle(fromAxis, Axis::Back), 20);
    EXPECT_NEAR(Soles().y, 6, 0.01) << "the head stays below the top";
    input->BufferJump();
    Step();
    EXPECT_THAT(player->velocity, IsNear(Normalized(fromAxis) * 8.0F, 0.01F));
    RunUntilState("FallPlayerState", 0.1F);
}

TEST_F(ClimbingTest, WaterFloatsTheBodyUpToWhereItCanJump) {
    PlayOnFloor(
        R"({"position": [0, 3, 0], "tag": "Volume/Water", "BoxCollider": {"size": [20, 6, 20], "isTrigger": true}})",
        {0, 7, 0});
    RunUntilState("SwimPlayerState");
    input->dive = true;
    Run(1);
    input->BufferJump();
    Step();
    EXPECT_EQ(State(), "SwimPlayerState") << "no jump from under water";
    input->dive = false;
    Run(6);
    // The water spans 0 to 6, so the body comes to rest with its middle at the surface, where the
    // press that failed below lifts it out.
    EXPECT_NEAR(player->position().y, 6, 0.15);
    input->BufferJump();
    Run(0.3F);
    EXPECT_EQ(State(), "FallPlayerState");
    EXPECT_GT(player->position().y, 8);
}

}  // namespace
}  // namespace Cragspire
