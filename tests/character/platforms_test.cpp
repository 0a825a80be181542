/*
 * Checks that a body standing on a moving, turning, animated or falling platform is carried with
 * it, and that the ride ends and begins again when it should. The rider's place is measured in the
 * deck's own space, where it must stay constant whatever the deck does in the world. Routes are
 * checked through the event raised at stops.
 */
#include "character/platforms/falling_platform.h"
#include "character/platforms/moving_platform.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

class PlatformsTest : public CharacterTest {
protected:
    /// A deck whose top is at height 0, and the waypoints A (where it is), B and C.
    void PlayDeck(const std::string& components, Vec3 at = Vec3(0)) {
        // The collider is shifted down by half its height, so the deck's origin lies in its top
        // surface and a rider's soles have y = 0 in deck space. The components are pasted into the
        // deck's JSON object, and the waypoints are its siblings, hence paths such as "../A".
        Play(R"({"name": "Deck", "BoxCollider": {"size": [8, 1, 8], "center": [0, -0.5, 0]}, )" + components + R"(},
                {"name": "A"}, {"name": "B", "position": [6, 6, 0], "rotation": [0, 90, 0]}, {"name": "C", "position": [6, -3, 4]})",
             at);
    }
    Vec3 PlaceOnDeck() { return Named("Deck").WorldPose().InverseTransformPoint(Soles()); }
};

TEST_F(PlatformsTest, ARiderKeepsItsPlaceInEveryFrame) {
    const char* const kinds[] = {
        R"("MovingPlatform": {"speed": 9}, "WaypointManager": {"waypoints": ["../A", "../B", "../C"]})",
        R"("RotatingPlatform": {"rotation": [0, 120, 0], "NeedToChangeRotation": true})",
        R"("RotatingPlatform": {"rotation": [0, 120, 0]})",
    };
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        PlayDeck(kind, {2, 0, 0});
        const Vec3 place = PlaceOnDeck();
        const int& takeOffs = Count(player->entityEvents.OnGroundExit);
        for (int frame = 0; frame < 300; ++frame) {
            // Uneven frames show up a rider that is moved by the last frame's distance instead of
            // this one's.
            world.Step(Rng().Range(0.005F, 0.04F));
            ASSERT_THAT(PlaceOnDeck(), IsNear(place, 2e-3F));
        }
        EXPECT_EQ(takeOffs, 0);
        const bool turnsRiders = Named("Deck").Get<Platform>().NeedToChangeRotation;
        // The longest frame turns the deck by 120 * 0.04 = 4.8 degrees, so a lag of one frame
        // still passes and one of two such frames does not.
        EXPECT_LT(Angle(player->Object().Rotation(), turnsRiders ? Named("Deck").Rotation() : Quat()), 7);
    }
}

TEST_F(PlatformsTest, AnEmptyPlatformPassesOnAnAnimationInTheSameFrame) {
    PlayDeck(R"("EmptyPlatform": {})");
    // The deck moves about 0.22 m in each frame, so a rider one frame late would miss the 1 cm
    // tolerance by far.
    world.Hooks.OnAnimate.Subscribe(player, [&] { Named("Deck").Translate({0.2F, 0.1F, 0}); });
    Step(10);
    EXPECT_THAT(PlaceOnDeck(), IsNear(Vec3(0), 0.01F));
}

TEST_F(PlatformsTest, LandingOnARisingLiftIsSmoothFromAnyHeight) {
    // Forty heights from 1 m to about 2.44 m make the landing fall at different moments within a
    // frame, which is where a rising deck could swallow or bounce the body.
    for (int drop = 0; drop < 40; ++drop) {
        PlayDeck(R"("MovingPlatform": {"speed": 4}, "WaypointManager": {"waypoints": ["../B"]})",
                 {2, 1 + static_cast<float>(drop) * 0.037F, 0});
        RunUntil([&] { return player->isGrounded(); });
        Step();
        ASSERT_NEAR(PlaceOnDeck().y, 0, 0.01);
    }
}

TEST_F(PlatformsTest, JumpingOrRespawningEndsTheRide) {
    PlayDeck(R"("MovingPlatform": {}, "WaypointManager": {"waypoints": ["../C"]})");
    input->BufferJump();
    Step(2);
    const float x = Soles().x;
    Run(0.3F);
    // Compared exactly: once in the air, the body gets nothing more from the deck, which is still
    // moving along x.
    EXPECT_EQ(Soles().x, x);
    RunUntil([&] { return player->platform(); });
    player->Respawn(Named("Deck").Position() + Axis::Up * 1.05F, {});
    Step(2);
    const Vec3 place = PlaceOnDeck();
    Run(0.3F);
    EXPECT_THAT(PlaceOnDeck(), IsNear(place, 2e-3F)) << "the same platform must take it up again";
}

TEST_F(PlatformsTest, RoutesAreTravelledByTheirMode) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Loop", R"("../A", "../B", "../C")", "ABCABC"},
        {"PingPong", R"("../A", "../B", "../C")", "ABCBAB"},
        {"Once", R"("../A", "../B", "../C")", "AB"},
        {"PingPong", R"("../A")", ""},
    };
    for (const auto& [mode, route, expected] : cases) {
        // The deck starts inactive so that the handler is in place before the first stop, which is
        // the one at A where the deck already stands.
        PlayDeck(fmt::format(R"("active": false, "MovingPlatform": {{"speed": 100, "rotateToWaypoint": true}},
                                "WaypointManager": {{"mode": "{}", "waitTime": 0.2, "waypoints": [{}]}})",
                             mode, route));
        auto& deck = Named("Deck").Get<MovingPlatform>();
        std::string stops;
        // At a stop the turn has to be complete too, which matters at B, the one waypoint that is
        // rotated.
        deck.OnPlatformStopped.Subscribe(deck, [&] {
            stops += deck.waypoints().current().Name();
            EXPECT_LT(Angle(deck.Object().Rotation(), deck.waypoints().current().Rotation()), 0.1F);
        });
        deck.Object().SetActive(true);
        Run(2.5F);
        // Legs take about 0.1 s and waits 0.2 s, so looping routes make more stops than are
        // compared. With a single waypoint there is nowhere to go and no stop is reported.
        EXPECT_EQ(stops.substr(0, 6), expected) << mode;
    }
}

TEST_F(PlatformsTest, APlatformSwitchedOffDuringItsWaitGoesOn) {
    PlayDeck(R"("MovingPlatform": {}, "WaypointManager": {"waitTime": 0.5, "waypoints": ["../A", "../B"]})");
    ASSERT_TRUE(Named("Deck").Get<WaypointManager>().IsWaiting());
    // Off and on again without a step between, in the middle of the wait at A. If the wait were
    // lost with the switch, the deck would stay there.
    Named("Deck").SetActive(false);
    Named("Deck").SetActive(true);
    Run(1);
    EXPECT_GT(Named("Deck").Position().x, 0.5F);
}

TEST_F(PlatformsTest, AFallingPlatformShakesDropsAndLiftsWhoeverIsInItsPlace) {
    PlayOnFloor(
        R"({"name": "Deck", "position": [0, 1, 0], "BoxCollider": {"size": [4, 1, 4]}, "FallingPlatform": {"resetDelay": 1}})",
        {0, 0, -4});
    const auto& deck = Named("Deck").Get<FallingPlatform>();
    input->stick = Axis::Forward;
    Run(1);
    EXPECT_FALSE(deck.activated()) << "touched from the side";

    input->stick = Vec3(0);
    // The deck's top is at 1.5, so this stands the body on it, which is what sets the platform
    // off.
    player->Respawn({0, 2.505F, 0}, {});
    EXPECT_NEAR(RunUntil([&] { return deck.shaking(); }), 1, 0.05);
    EXPECT_NEAR(RunUntil([&] { return deck.falling(); }), 1, 0.05);
    // By now the body is down on the floor, below the deck's resting place. The deck returns after
    // its delay of 1 s, and the body has to end up on top of it instead of inside.
    Run(0.9F);
    EXPECT_NEAR(Soles().y, 0, 0.01);
    Run(0.5F);
    EXPECT_NEAR(Soles().y, 1.5, 0.01);
}

TEST_F(PlatformsTest, AForcePlatformPushesAlongTheTangentWithoutTurning) {
    PlayDeck(
        R"("RotatingPlatform": {"rotation": [0, 90, 0], "NeedToChangeRotation": true, "_useForceToRotateAttachedPlayers": true})",
        {2, 0, 0});
    Run(1);
    // A quarter turn in one second takes (2, 0, 0) to (0, 0, -2). The body's own rotation stays
    // untouched although the deck is set to turn its riders.
    EXPECT_THAT(Soles(), IsNear(Vec3(0, 0, -2), 0.15F));
    EXPECT_EQ(player->Object().Rotation(), Quat());
}

}  // namespace
}  // namespace Cragspire
