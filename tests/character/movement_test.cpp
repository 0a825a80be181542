/*
 * Pins down the numbers of walking, running and jumping, and how the body deals with steps, ramps,
 * walls, ceilings, slopes, flight and long falls. The metrics run at three frame rates, with
 * tolerances that grow with the frame time, since an event can be seen no sooner than the frame it
 * falls in. The other tests use the fixture's own frame time, except where they step the world
 * themselves. Most set the stick and leave it, so a later phase begins with the speed the former
 * one built up.
 */
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

class MetricsTest : public CharacterTest, public testing::WithParamInterface<int> {
protected:
    // The frame time has to be set before the scene is played, so that its first steps already use
    // it.
    MetricsTest() {
        frameTime = 1.0F / static_cast<float>(GetParam());
        Play();
    }
    float Speed() const { return Length(player->lateralVelocity()); }
};

INSTANTIATE_TEST_SUITE_P(FrameRates, MetricsTest, testing::Values(30, 60, 144));

TEST_P(MetricsTest, ReachesItsTopSpeedAndStops) {
    // The figures agree with steady rates. Reaching 6 m/s in 0.47 s covers half of 6 * 0.47, about
    // 1.4 m, and 7.5 m/s about 1.8 m. Both skids come from the same braking of about 28 m/s², as 6
    // * 6 / (2 * 28) is 0.64.
    for (const auto [runs, top, runUp, skid] :
         {std::tuple(false, 6.0F, 1.4F, 0.64F), std::tuple(true, 7.5F, 1.8F, 1.0F)}) {
        const float start = Soles().z;
        input->run = runs;
        input->stick = Axis::Forward;
        EXPECT_NEAR(RunUntil([&] { return Speed() >= top - 1e-3F; }), 0.47, 0.01 + 2 * frameTime);
        EXPECT_NEAR(Soles().z - start, runUp, 0.05 + 1.5 * top * frameTime);

        const float release = Soles().z;
        input->stick = Vec3(0);
        RunUntilState("IdlePlayerState");
        EXPECT_NEAR(Soles().z - release, skid, top * frameTime);
    }
}

TEST_P(MetricsTest, JumpsAsHighAndAsFarAsLevelsRelyOn) {
    // The single and the double jump, walking and running. The second jump comes at the apex of the first for the
    // height, and at the last moment before landing for the length.
    struct Jump {
        bool runs;
        int jumps;
        float apex, length;
    };
    // The lengths are the top speed times 0.8 s in the air for each jump: 6 * 0.8 = 4.8 and 7.5 *
    // 1.6 = 12.
    for (const auto [runs, jumps, apex, length] : {Jump{false, 1, 3.8F, 4.8F}, Jump{false, 2, 7.6F, 9.6F},
                                                   Jump{true, 1, 3.8F, 6.0F}, Jump{true, 2, 7.6F, 12.0F}}) {
        const float top = runs ? 7.5F : 6.0F;
        input->run = runs;
        input->stick = Axis::Forward;
        RunUntil([&] { return player->isGrounded() && Speed() >= top - 1e-3F; });
        for (int jump = 0; jump < jumps; ++jump) {
            input->BufferJump();
            // One step first, so that the body is rising before the wait for the apex begins.
            // Still on the ground, its vertical speed would satisfy that wait at once.
            world.Step(frameTime);
            RunUntil([&] { return player->verticalSpeed() <= 0; });
        }
        EXPECT_NEAR(Soles().y, apex, 10 * frameTime * jumps) << "runs " << runs << ", jumps " << jumps;
        RunUntil([&] { return player->isGrounded(); });
        // Landing may cost speed, and the length is meaningful only from a full run-up.
        RunUntil([&] { return player->isGrounded() && Speed() >= top - 1e-3F; });

        const float start = Soles().z;
        input->BufferJump();
        RunUntil([&] { return !player->isGrounded(); });
        if (jumps == 2) {
            // True once the fall would carry the soles below the floor within three frames.
            // Falling at 20 m/s at 60 frames a second, that is from 1 m up.
            RunUntil(
                [&] { return player->verticalSpeed() < 0 && Soles().y + 3 * player->verticalSpeed() * frameTime < 0; });
            input->BufferJump();
            world.Step(frameTime);
        }
        RunUntil([&] { return player->isGrounded(); });
        EXPECT_NEAR(Soles().z - start, length, 0.1 + 3 * jumps * top * frameTime)
            << "runs " << runs << ", jumps " << jumps;
    }
}

using MovementTest = CharacterTest;

TEST_F(MovementTest, AHalfStickGivesHalfTheSpeedAndAFullOneKeepsABoost) {
    Play();
    input->stick = Axis::Forward;
    Run(1);
    player->SetLateralVelocity({0, 0, 20});
    Run(0.5F);
    // A full stick does not brake a body that is already faster than its own top speed, whereas
    // the half stick below brings it down to 3.
    EXPECT_THAT(player->lateralVelocity(), IsNear(Vec3(0, 0, 20), 1e-3F));
    input->stick = Axis::Forward / 2.0F;
    Run(2);
    EXPECT_THAT(player->lateralVelocity(), IsNear(Vec3(0, 0, 3), 1e-3F));
}

TEST_F(MovementTest, JumpsAreBufferedCountedAndForgivenAtAnEdge) {
    Play(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [4, 1, 4]}})");
    const int& jumps = Count(player->playerEvents.OnJump);
    const int& secondJumps = Count(player->OnSecondJump);
    for (int press = 0; press < 3; ++press) {
        input->BufferJump();
        Run(0.3F);
    }
    // The first press jumps from the ground, the second in the air, and the third is refused.
    // OnJump counts both jumps, OnSecondJump just the one in the air.
    EXPECT_EQ(jumps, 2);
    EXPECT_EQ(secondJumps, 1);

    RunUntil([&] { return Soles().y < 1.5F; });
    input->BufferJump();
    Run(0.2F);
    EXPECT_EQ(jumps, 3) << "a press just before landing";
    RunUntilState("IdlePlayerState");

    // The expected values are running totals, so the late press, which adds nothing, has to come
    // first. It also shows that walking off an edge does not earn a jump in the air.
    for (const auto [delay, expected] : {std::pair(0.2F, 3), std::pair(0.1F, 4)}) {
        player->Respawn({0, 1.005F, 0}, {});
        input->stick = Axis::Forward;
        // The respawn leaves the soles 5 mm above the ground. Without these steps the wait for
        // leaving it could end before the walk has begun.
        Step(3);
        RunUntil([&] { return !player->isGrounded(); });
        Run(delay);
        input->BufferJump();
        Run(0.2F);
        EXPECT_EQ(jumps, expected) << delay << " s after the edge";
    }
}

TEST_F(MovementTest, WalksOverStepsAndRampsAndIsStoppedByWalls) {
    struct Case {
        const char* obstacle;
        float height;  ///< Of the soles once they are past z = 7; negative when they must not get there.
    };
    // A box centred on the floor shows half its height: 0.4 gives a step of 0.2, 0.58 one of 0.29,
    // and 1.2 one of 0.6, which is too high. The 2 cm wall tests for passing through, as a run
    // covers 0.75 m in a step of 0.1 s.
    const Case cases[] = {
        {R"({"position": [0, 0, 13], "BoxCollider": {"size": [9, 0.4, 20]}})", 0.2F},
        {R"({"position": [0, 0, 13], "BoxCollider": {"size": [9, 0.58, 20]}})", 0.29F},
        {R"({"position": [0, 0, 13], "BoxCollider": {"size": [9, 1.2, 20]}})", -1},
        {R"({"position": [0, 2, 3], "BoxCollider": {"size": [9, 4, 0.02]}})", -1},
        {R"({"position": [0, 2, 4], "MeshCollider": {"size": [9, 4, 3]}}, {"position": [0, 2, 15.5], "BoxCollider": {"size": [9, 4, 20]}})",
         4},
    };
    for (const float step : {1 / 144.0F, 1 / 30.0F, 0.1F}) {
        for (const auto& [obstacle, height] : cases) {
            SCOPED_TRACE(fmt::format("{} in steps of {} s", obstacle, step));
            PlayOnFloor(obstacle);
            input->stick = Axis::Forward;
            input->run = true;
            // At 7.5 m/s this is less than 19 m, so the body is still on the obstacle, whose far
            // edge is at 23 or beyond, when its height is read.
            for (float time = 0; time < 2.5F; time += step) world.Step(step);
            EXPECT_EQ(Soles().z > 7, height >= 0);
            // A body that was stopped must still stand on the floor, hence 0 in place of the
            // negative mark.
            EXPECT_NEAR(Soles().y, std::max(height, 0.0F), 0.01);
        }
    }
}

TEST_F(MovementTest, ACeilingEndsAJump) {
    PlayOnFloor(R"({"position": [0, 3.5, 0], "BoxCollider": {"size": [9, 1, 9]}})");
    input->BufferJump();
    Step(2);
    // There is 1 m between head and ceiling. A free jump would last about 0.8 s.
    EXPECT_LT(RunUntil([&] { return player->isGrounded(); }), 0.35F);
}

TEST_F(MovementTest, SlopeGroundSlidesTheBodyDownAndRefusesJumps) {
    PlayOnFloor(R"({"position": [0, 2, 0], "layer": "Slope", "MeshCollider": {"size": [9, 4, 8]}})", {0, 3.8F, 3});
    RunUntil([&] { return player->isSlope(); });
    const int& jumps = Count(player->playerEvents.OnJump);
    Step(2);
    input->BufferJump();
    RunUntil([&] { return !player->isSlope(); });
    EXPECT_EQ(jumps, 0);
    EXPECT_LT(Soles().z, -3.5F);
    EXPECT_FALSE(player->controller->handleCollision) << "the engine's mover takes over";

    input->stick = Axis::Back;
    Run(1);
    EXPECT_NEAR(Length(player->lateralVelocity()), 6, 0.01);
    EXPECT_NEAR(Soles().y, 0, 0.02);
    EXPECT_TRUE(player->isGrounded());
}

TEST_F(MovementTest, ForcingNormalCollisionLocksItUntilAdvanceIsForced) {
    Play();
    EntityController& controller = *player->controller;
    controller.SetCollisionNormal(true);
    // A plain request for the advanced mode is ignored while the normal one is forced. Forcing the
    // advanced mode does win, and the respawn must not undo it.
    controller.SetCollisionAdvance(false);
    EXPECT_TRUE(controller.handleCollision);
    controller.SetCollisionAdvance(true);
    player->Respawn({0, 1.1F, 0}, {});
    EXPECT_FALSE(controller.handleCollision);
    EXPECT_FALSE(controller.collider().IsEnabled()) << "or every trigger would hear the body twice";
    controller.SetCollisionNormal(false);
    EXPECT_TRUE(controller.handleCollision);
}

TEST_F(MovementTest, FliesWhereTheCameraLooksAndComesToRest) {
    PlayOnFloor(R"({"name": "Eye", "position": [-5, 0, 0], "rotation": [-30, 90, 0], "Camera": {}})");
    player->IsNoclip = true;
    player->controller->SetCollisionAdvance(true);
    input->stick = Axis::Forward;
    Run(2);
    // The camera is tilted up by 30 degrees, so half the speed goes into height: flight follows
    // the view and not the ground.
    EXPECT_THAT(player->velocity, IsNear(Named("Eye").Forward() * 6.0F, 0.01F));
    input->stick = Vec3(0);
    Run(1);
    EXPECT_THAT(player->velocity, IsNear(Vec3(0), 0.0F));
    EXPECT_GT(Soles().y, 3);
}

TEST_F(MovementTest, FallingGravityCanGrowUpToTheTerminalSpeed) {
    Play("");
    PlayerStats& stats = player->CurrentStats();
    stats.UseForceGravity = true;
    // Both cases fall for 0.2 s. At full strength from the start that means 200 m/s² and a speed
    // of 40, while gravity that takes 0.4 s to grow has reached 16.
    for (const auto [growthTime, speed] : {std::pair(0.0F, 40.0F), std::pair(0.4F, 16.0F)}) {
        stats.timeToMaxFallGravity = growthTime;
        player->Respawn(Vec3(0), {});
        Run(0.2F);
        EXPECT_NEAR(player->verticalSpeed(), -speed, 1);
    }
    Run(1);
    EXPECT_EQ(player->verticalSpeed(), -50);
}

}  // namespace
}  // namespace Cragspire
