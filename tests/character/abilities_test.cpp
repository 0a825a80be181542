/*
 * Drives the shipped player body through its special moves and checks speeds, durations and
 * limits. Each test builds a scene, sets the scripted controls, steps the world, and then reads
 * the player's state, velocity or place. Presses are used up when they are read while held
 * controls last until the test clears them, and several tests depend on that difference.
 */
#include "engine/physics/rigidbody.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

// Records what the player does to it and nothing more: it doesn't move to the holder.
class TestCrate : public Component, public IPickable {
public:
    Event<> onRespawn;
    SceneObject* slot = nullptr;
    Vec3 thrown{0};

    void PickUp(SceneObject& holder) override { slot = &holder; }
    // Direction and force are kept as one product, so a single comparison checks both.
    void Release(Vec3 direction, float force) override { thrown = direction * force; }
    Event<>& RespawnEvent() override { return onRespawn; }
};

class AbilitiesTest : public CharacterTest {
protected:
    void JumpToApex() {
        input->BufferJump();
        // The body must be off the ground first: standing, its vertical speed isn't above 0, and
        // the wait below would end at once.
        Step(2);
        RunUntil([&] { return player->verticalSpeed() <= 0; });
    }
};

TEST_F(AbilitiesTest, EachAirMoveRunsItsCourseAndEndsOnTheGround) {
    struct Move {
        // A pointer to member, so that a row can name the control to set on whichever input the
        // next `Play` makes.
        bool ScriptedInput::* button;
        const char* state;
        Vec3 velocity;  ///< A tenth of a second in.
        float seconds;  ///< In the state.
    };
    const Move moves[] = {
        {&ScriptedInput::spin, "SpinPlayerState", {0, 6.2F, 0}, 0.5F},
        {&ScriptedInput::airDive, "AirDivePlayerState", {0, -6, 16}, 0.85F},
        {&ScriptedInput::stomp, "StompPlayerState", {0, 0, 0}, 1.4F},
        {&ScriptedInput::dash, "DashPlayerState", {0, 0, 25}, 0.3F},
        {&ScriptedInput::glide, "GlidingPlayerState", {0, -1, 0}, 2},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.state);
        Play();
        JumpToApex();
        input->*move.button = true;
        // One step takes the press and six more make the tenth of a second, at 60 steps a second.
        Step(7);
        EXPECT_EQ(State(), move.state);
        EXPECT_THAT(player->velocity, IsNear(move.velocity, 0.01F));
        // Adds the tenth that was spent before the measuring began.
        EXPECT_NEAR(0.1F + RunUntil([&] { return State() != move.state; }), move.seconds, 0.06);
        // The dash runs at 25, so its speed has to be cut when the state ends and not carried into
        // the fall.
        EXPECT_LE(Length(player->lateralVelocity()), 6.001F);
        // Glide is held, so it must be let go by hand; the other four clear themselves when read.
        input->glide = false;
        RunUntil([&] { return player->isGrounded(); });
    }
}

TEST_F(AbilitiesTest, SpinsAndDashesInTheAirAreCountedUntilALanding) {
    // High enough that all four attempts, 2.4 s in total, happen in the air.
    Play(Floor, {0, 90, 0});
    const int& spins = Count(player->playerEvents.OnSpin);
    const int& dashes = Count(player->playerEvents.OnDashStarted);
    for (int attempt = 0; attempt < 4; ++attempt) {
        (attempt % 2 ? input->spin : input->dash) = true;
        // Outlasts a dash of 0.3 s and a spin of 0.5 s, so no attempt is refused just because the
        // last move still runs.
        Run(0.6F);
    }
    EXPECT_EQ(spins + dashes, 2);
    // Nothing is pressed here: a press that was refused in the air is still waiting, and it is
    // taken once the player lands.
    RunUntil([&] { return spins + dashes > 2; });
    EXPECT_TRUE(player->isGrounded());
}

TEST_F(AbilitiesTest, CrawlsUnderARoofAndStandsUpOnlyBeyondIt) {
    // The roof's underside is at 1.2 and it spans z 1 to 3, too low for the standing height of 2.
    PlayOnFloor(R"({"position": [0, 1.7, 2], "BoxCollider": {"size": [9, 1, 2]}})");
    input->crouch = true;
    RunUntilState("CrouchPlayerState");
    input->stick = Axis::Forward;
    RunUntil([&] { return Soles().z > 1.5F; });
    // Let go under the roof, where the player has to go on crawling.
    input->crouch = false;
    RunUntil([&] { return State() != "CrawlingPlayerState"; });
    EXPECT_GT(Soles().z, 3.15F);
    EXPECT_EQ(player->height(), 2);
    EXPECT_THAT(player->center(), IsNear(Vec3(0), 0.0F));
}

TEST_F(AbilitiesTest, BackflipsFromACrouchOrOutOfABrake) {
    Play();
    input->crouch = true;
    Step();
    input->BufferJump();
    Step();
    EXPECT_THAT(player->velocity, IsNear(Vec3(0, 23, -4), 1e-3F));
    // Let go in the air, so that the landing leads to Idle and not to another crouch.
    input->crouch = false;
    RunUntilState("IdlePlayerState");

    player->SetLateralVelocity({0, 0, 6});
    player->states->Change<BrakePlayerState>();
    // Against the motion of 6 along +z, as in a real brake. The flip then goes back at 8, twice
    // the speed of one from a crouch.
    input->stick = Axis::Back;
    Step(3);
    input->BufferJump();
    Step();
    EXPECT_THAT(player->velocity, IsNear(Vec3(0, 23, -8), 1e-3F));
}

TEST_F(AbilitiesTest, PicksUpThrowsAndLosesWhatRespawns) {
    PlayOnFloor(R"({"name": "Crate", "position": [0, 0.5, 1], "BoxCollider": {}})");
    auto& crate = Named("Crate").Add<TestCrate>();
    input->pick = true;
    Step();
    EXPECT_EQ(crate.slot, player->pickableSlot.Get());
    // The crate says that it respawns, and the player must drop its hold without a press.
    crate.onRespawn.Raise();
    EXPECT_FALSE(player->holding());

    input->pick = true;
    Step();
    // A second of this turns the player round, so the throw goes along -z.
    input->stick = Axis::Back;
    Run(1);
    input->pick = true;
    Step();
    EXPECT_THAT(crate.thrown, IsNear(Vec3(0, 0, -9), 0.01F));
}

TEST_F(AbilitiesTest, WalkingPushesALooseBody) {
    PlayOnFloor(R"({"name": "Ball", "position": [0, 0.5, 2], "SphereCollider": {}, "Rigidbody": {}})");
    input->stick = Axis::Forward;
    Run(1.5F);
    EXPECT_GT(Named("Ball").Position().z, 3);
}

TEST_F(AbilitiesTest, GrindsARailToItsEnd) {
    Play(R"({"position": [0, 0, 10], "tag": "Interactive/Rail", "BoxCollider": {"size": [0.3, 0.3, 20]},
             "Spline": {"points": [[0, 0, -10], [0, 0, 0], [0, 0, 10]]}})",
         {0.1F, 0.15F, 2});
    // The spline runs from z = 0 to 20 in the world. The player stands 0.1 m beside it at z = 2,
    // is drawn onto its line, and moves at 10 m/s from the first step.
    player->EnterRail();
    Step();
    EXPECT_THAT(player->position(), IsNear(Vec3(0, 1.26F, 2 + 10 * FrameTime), 0.01F));
    input->brake = true;
    Run(1);
    EXPECT_THAT(player->velocity, IsNear(Vec3(0, 0, 5), 0.01F));
    RunUntilState("FallPlayerState");
    // Off the far end, not dropped on the way by the brake.
    EXPECT_GT(Soles().z, 20);
    EXPECT_TRUE(player->controller->handleCollision);
}

}  // namespace
}  // namespace Cragspire
