/*
 * Covers damage, death and respawn, state changes and their listeners, stat profiles, scripted
 * moves, hitboxes and volumes that slow a body. Events are counted through references that stay
 * live, so a count read late in a test includes what happened since it was requested. Several
 * checks follow a call without a step between them, because the effect has to be there at once.
 */
#include "character/health/hit_flash.h"
#include "character/player/move_to_point.h"
#include "engine/render/shapes/shape.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

class LifeTest : public CharacterTest {
protected:
    /// No damage counts in the game's first second.
    LifeTest() { Run(1); }
};

TEST_F(LifeTest, HitsKnockBackAndKillAndARespawnHeals) {
    Play();
    const int& hurts = Count(player->playerEvents.OnHurt);
    const int& deaths = Count(player->playerEvents.OnDie);
    // The hit comes from +x, so the body is thrown towards -x and up.
    player->ApplyDamage(1, {3, 0, 0});
    EXPECT_THAT(player->velocity, IsNear(Vec3(-5, 10, 0), 1e-3F));
    EXPECT_EQ(State(), "HurtPlayerState");
    player->ApplyDamage(1, {3, 0, 0});
    EXPECT_EQ(player->health->current(), 2) << "it is still recovering";
    Run(1.1F);
    EXPECT_EQ(State(), "IdlePlayerState");

    player->ApplyDamage(5, Soles());
    RunUntilState("DiePlayerState");
    // The killing blow counts as a hurt as well as a death, while the hit refused during recovery
    // counts as neither: three calls, two hurts.
    EXPECT_EQ(hurts, 2);
    EXPECT_EQ(deaths, 1);

    // Spoilt on purpose, to show that a respawn resets the multipliers along with health and
    // state.
    player->multipliers.topSpeedMultiplier = 0.1F;
    player->Respawn({5, 1.005F, 5}, {});
    EXPECT_EQ(State(), "IdlePlayerState");
    EXPECT_EQ(player->health->current(), 3);
    EXPECT_EQ(player->multipliers.topSpeedMultiplier, 1);
}

TEST_F(LifeTest, ARespawnInTheFirstFrameStillLeavesItAbleToJump) {
    Player& early = Spawn(Vec3(0));
    Step();
    early.Respawn(Vec3(0), {});
    Step(2);
    // Taken as a take-off speed, 17 against a deceleration of 38 rises 17 * 17 / (2 * 38), about
    // 3.8 m, which is the height expected of a single jump in the movement tests.
    EXPECT_EQ(early.JumpHeight, 17);
    EXPECT_EQ(early.UpGravity, 38);
}

TEST_F(LifeTest, AHitDuringAFlashLeavesNoTint) {
    auto& body = Make(R"({"Health": {"coolDown": 0}, "HitFlash": {"renderers": ["."]}, "Shape": {"color": "#00f"}})");
    const Color blue = body.Get<Shape>().GetColor();
    // Without a cool-down the second hit lands while the first flash still tints the shape. If
    // that tint were remembered as the original colour, the blue would not come back.
    for (int hit = 0; hit < 2; ++hit) {
        Step(5);
        body.Get<Health>().Damage(1);
        EXPECT_GT(body.Get<Shape>().GetColor().r, 0.9F);
    }
    Run(0.6F);
    EXPECT_EQ(body.Get<Shape>().GetColor(), blue);
}

TEST_F(LifeTest, StatesReenterAreHeardAndStandStillWhilePaused) {
    Play();
    auto& listener =
        Make(R"({"EntityStateManagerListener": {"states": ["IdlePlayerState"]}, "PlayerEventListener": {}})",
             {.parent = &player->Object()});
    const int& entries = Count(listener.Get<EntityStateManagerListener>().onEnter);
    const int& jumps = Count(listener.Get<PlayerEventListener>().events.OnJump);
    Step();
    player->states->Change<IdlePlayerState>();
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(player->states->current()->timeSinceEntered(), 0);

    // No step is taken while time stands still. The jump is still announced to the listener, but
    // the state must not change, neither at once nor when time runs again.
    Time().SetScale(0);
    player->Jump(5);
    Time().SetScale(1);
    EXPECT_EQ(State(), "IdlePlayerState");
    EXPECT_EQ(jumps, 1);
}

TEST_F(LifeTest, AnUnknownStateIsAContentError) {
    EXPECT_THAT(
        [&] { Make(R"({"PlayerStateManager": {"states": ["MOSSGATE.StrideKit.IdlePlayerState", "Health"]}})"); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("\"Health\" is no state")));
}

TEST_F(LifeTest, AProfileSwitchTakesEffectAtOnceAndAMissingOneIsIgnored) {
    Play();
    // Profile 2 exists and brings a top speed of 10. The indexes 5 and -1 do not, and must leave
    // it in force.
    for (const int index : {2, 5, -1}) player->stats->Change(index);
    input->stick = Axis::Forward;
    Run(1);
    EXPECT_NEAR(Length(player->lateralVelocity()), 10, 1e-3);
}

TEST_F(LifeTest, AScriptedMoveEndsExactlyAtItsGoal) {
    auto& base = Make(
        R"({"MoveToPoint": {"_playerBase": ".", "_trailTemplate": "effects/skip_trail", "_endParticlesTemplate": "effects/skip_arrival"}})");
    auto& follower = world.CreateObject("Follower");
    const Quat turn = Euler(0, 90, 0);
    const TaskHandle move =
        base.Get<CharacterMovement::MoveToPoint>().DoMove(Vec3(0), {10, -0.5F, 0}, turn, {follower});
    Run(0.5F);
    // A straight line would pass (5, -0.25, 0) here, which is outside the tolerance: the height
    // does not simply run in step with the distance.
    EXPECT_THAT(base.Position(), IsNear(Vec3(5, 0, 0), 0.2F));
    Run(0.55F);
    EXPECT_FALSE(move.IsRunning());
    EXPECT_THAT(base.Position(), IsNear(Vec3(10, 0, 0), 0.0F));
    EXPECT_LT(Angle(base.Rotation(), turn) + Angle(follower.Rotation(), turn), 0.01F);
}

TEST_F(LifeTest, AScriptedMoveBendsRoundWhatStandsInItsWayWhetherItCollidesOrIsOnlyDrawn) {
    // A wall, and a slab over it, as colliders and as shapes alone.
    for (const std::string kind : {"BoxCollider", "Shape"}) {
        // Gives one JSON member, such as "Shape": {"size": [1, 6, 6]}. The loop variable is a
        // std::string because adding a char to a plain literal would move a pointer instead of
        // joining text.
        const auto with = [&](const std::string& size) { return '"' + kind + R"(": {"size": )" + size + "}"; };
        PlayScene(R"([{"name": "Wall", "position": [5, 0, 0], )" + with("[1, 6, 6]") + R"(},
                      {"name": "Slab", "position": [5, 3.5, 0], )" +
                  with("[6, 1, 6]") + "}]");
        // The same boxes as in the scene. The wall ends at y = 3 where the slab begins, and the
        // slab reaches from x = 2 to 8, so a hop straight over the wall is barred.
        const std::array boxes{Bounds::Around({5, 0, 0}, {1, 6, 6}), Bounds::Around({5, 3.5F, 0}, {6, 1, 6})};
        auto& base = Make(
            R"({"MoveToPoint": {"_playerBase": ".", "_trailTemplate": "effects/skip_trail", "_endParticlesTemplate": "effects/skip_arrival", "_playerOffset": [0, 0, 0]}})");
        const TaskHandle move = base.Get<CharacterMovement::MoveToPoint>().DoMove(Vec3(0), {10, 0, 0}, Quat());
        float nearest = Infinity;
        while (move.IsRunning()) {
            Step();
            for (const Bounds& box : boxes) {
                nearest = std::min(nearest, Distance(box.ClosestPoint(base.Position()), base.Position()));
            }
        }
        EXPECT_GT(nearest, 0.5F) << kind;
        EXPECT_THAT(base.Position(), IsNear(Vec3(10, 0, 0), 0.0F));
    }
}

TEST_F(LifeTest, AStompingHitboxHurtsWhatItFallsOnAndRebounds) {
    Play(Floor, {0, 5, 0});
    Player& victim = Spawn(Vec3(0));
    // Placed at the soles, 1 m below the body's middle, so that it reaches the victim first.
    Make(
        R"({"position": [0, -1, 0], "SphereCollider": {"isTrigger": true}, "EntityHitbox": {"onlyDamageOnFall": true, "rebound": true}})",
        {.parent = &player->Object()});
    RunUntil([&] { return victim.health->current() == 2; });
    EXPECT_GT(player->verticalSpeed(), 10);
    EXPECT_EQ(player->health->current(), 3);
}

TEST_F(LifeTest, AVolumeSlowsTheBodyWhileItIsInside) {
    PlayOnFloor(
        R"({"position": [0, 1, 5], "BoxCollider": {"size": 4}, "EntityVolumeEffector": {"velocityConversion": 0.1, "topSpeedMultiplier": 0.5}})");
    input->stick = Axis::Forward;
    RunUntil([&] { return Soles().z > 6; });
    // Inside, between z = 3 and 7, the factor of 0.5 turns the walking speed of 6 into 3. The
    // later check shows that it ends on leaving.
    EXPECT_NEAR(player->velocity.z, 3, 1e-3);
    Run(1.5F);
    EXPECT_NEAR(player->velocity.z, 6, 1e-3);
}

}  // namespace
}  // namespace Cragspire
