/*
 * Plays coins, item boxes, crates, a ball and an enemy against a simulated player on a floor. Each
 * test builds its objects through PlayWith under a parent named "It", then steers the player by
 * stick, buttons or by setting him down somewhere. Results are read from event counters, the
 * score, health and positions after a given time, so the durations are part of what is tested.
 */
#include "levels/package/enemy/enemy.h"
#include "levels/package/flow/level_score.h"
#include "levels/package/items/boxes.h"
#include "levels/package/items/pickable.h"
#include "levels/register_levels.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

class TrailObjects : public CharacterTest {
protected:
    // Has to come before any scene text is read, since that text names the components registered
    // here.
    TrailObjects() { RegisterLevels(registry); }

    /// The player has the trails' soles, and is past the second in which nothing is hurt.
    void PlayWith(const std::string& objects) {
        PlayOnFloor(R"({"LevelScore": {}})");
        Make(R"({"template": "trails/soles"})", {.parent = &player->Object()});
        Run(1);
        Make(R"({"name": "It", "children": [)" + objects + "]}");
    }
    template <class T>
    T& The() {
        return Named("It").GetInChildren<T>(Include::Inactive);
    }
    // The player is placed by a point 1.005 above his soles; adding it here lets tests speak of
    // the height of the feet.
    void Put(Vec3 soles) { player->SetPositionAndRotation(soles + Axis::Up * 1.005F, Quat()); }
    static int Coins() { return LevelScore::Required().coins(); }

    // A path of a single point keeps the enemy near z = 7, so its distance to the player is known.
    static constexpr const char* StillTurnip =
        R"({"template": "trails/turnip", "position": [0, 0, 7], "with": {"path": [[0, 0, 0]]}})";
};

TEST_F(TrailObjects, ACollectableWaitsOutItsGhostingAndPaysSoManyTimes) {
    // The coin lies on the player from the start, so time alone decides when it pays.
    PlayWith(R"({"template": "trails/coin", "position": [0, 1, 0], "Collectable": {"times": 3}})");
    Run(0.45F);
    EXPECT_EQ(Coins(), 0);
    // Nothing was paid by 0.45 s and one coin is by 0.57 s, so the ghosting ends in between.
    Run(0.12F);
    EXPECT_EQ(Coins(), 1);
    Run(1);
    EXPECT_EQ(Coins(), 3);
}

TEST_F(TrailObjects, AnItemBoxEmptiesFromBelowAndItsLooseCoinSettlesAndExpires) {
    PlayWith(R"({"template": "trails/item_box", "position": [0, 3.6, 0]})");
    const int& bumps = Count(The<ItemBox>().onCollect);
    const int& emptied = Count(The<ItemBox>().onDisable);
    const Collectable& loose = *The<ItemBox>().collectables.back();
    // Coming down on the top of the box must not count as a bump.
    Put({0, 5, 0});
    Run(1);
    EXPECT_EQ(bumps, 0);

    Put(Vec3(0));
    for (int jump = 0; jump < 4; ++jump) {
        Run(0.6F);
        // Buffered after the wait, so each jump plays out in the next round. The fourth comes only
        // after the player has been moved aside, which leaves three jumps and three bumps.
        input->BufferJump();
    }
    Put({20, 0, 0});
    Run(4);
    EXPECT_EQ(bumps, 3);
    EXPECT_EQ(emptied, 1);
    // Two coins were paid at once; the loose one lies uncollected because the player is far away.
    EXPECT_EQ(Coins(), 2);
    EXPECT_FALSE(loose.usePhysics);
    EXPECT_TRUE(loose.display->IsActiveSelf());
    Run(7);
    EXPECT_FALSE(loose.display->IsActiveSelf());
}

TEST_F(TrailObjects, ACrateBreaksUnderAFallOnly) {
    PlayWith(R"({"template": "trails/crate", "position": [0, 0, 2]})");
    const int& breaks = Count(The<Breakable>().OnBreak);
    // Walking against the side for a second must leave the crate whole.
    input->stick = Axis::Forward;
    Run(1);
    EXPECT_EQ(breaks, 0);
    input->stick = Vec3(0);
    Put({0, 3, 2});
    Run(1);
    EXPECT_EQ(breaks, 1);
    // The player ends on the floor, so the broken crate no longer holds him up.
    EXPECT_NEAR(Soles().y, 0, 0.05F);
}

TEST_F(TrailObjects, ABallIsCarriedHurtsAnEnemyWhenThrownAndReturnsFromAHazard) {
    PlayWith(
        R"({"template": "trails/beach_ball", "position": [0, 0.6, 1.1]}, {"template": "kit/thorns", "position": [9, 0, 0]},
                {"template": "trails/turnip", "position": [0, 0, 12], "with": {"path": [[0, 0, 0]]}})");
    Pickable& ball = The<Pickable>();
    Step(3);
    input->pick = true;
    Step(3);
    ASSERT_TRUE(ball.beingHold());

    input->stick = Axis::Forward;
    // Carries the ball closer to the enemy at z = 12 before the same button throws it.
    RunUntil([&] { return Soles().z > 5; });
    input->pick = true;
    Step(2);
    input->stick = Vec3(0);
    RunUntil([&] { return The<Enemy>().health->isEmpty(); }, 1);

    const int& returns = Count(ball.onRespawn);
    ball.Object().SetPosition({9, 1, 0});
    Run(0.5F);
    EXPECT_EQ(returns, 1);
    // The ball goes back to where it was created, not to where it was picked up or thrown.
    EXPECT_THAT(ball.Object().Position(), IsNear(Vec3(0, 0.6F, 1.1F), 0.1F));
}

TEST_F(TrailObjects, AnEnemySpotsChasesHurtsAndLosesThePlayer) {
    PlayWith(StillTurnip);
    Enemy& enemy = The<Enemy>();
    const int& escapes = Count(enemy.enemyEvents.OnPlayerScaped);
    Run(0.5F);
    EXPECT_FALSE(enemy.player);

    Put({0, 0, 2.5F});
    RunUntil([&] { return player->health->current() == 2; });
    // The enemy stands beyond the player in z, so a positive speed takes it away from him.
    EXPECT_GT(enemy.velocity.z, 3) << "it recoils";
    // Seven units were too far for spotting him at the start but are too near for losing him, so
    // the enemy keeps its target.
    Put(Horizontal(enemy.position()) + Axis::Right * 7.0F);
    Step(2);
    EXPECT_EQ(escapes, 0);

    Put({30, 0, 0});
    Step(2);
    EXPECT_EQ(escapes, 1);
    enemy.states->Change(1);  // Chasing nobody is harmless.
    Step(2);
    // State 0 takes the enemy back to its path at z = 7.
    enemy.states->Change(0);
    Run(4);
    EXPECT_NEAR(enemy.position().z, 7, 0.6F);
}

TEST_F(TrailObjects, AnEnemyIsStampedOnFromAnyHeightAndCanBeRevived) {
    PlayWith(StillTurnip);
    Enemy& enemy = The<Enemy>();
    const int& deaths = Count(enemy.enemyEvents.OnDie);
    const int& revivals = Count(enemy.enemyEvents.OnRevive);
    // Reviving a living enemy does nothing; the count of 3 below comes from the loop alone.
    enemy.Revive();
    // A higher fall is a faster one, so the stamp must also be noticed when the player covers more
    // ground in a frame.
    for (const float height : {2.5F, 4.0F, 8.0F}) {
        Put(Horizontal(enemy.position()) + Axis::Up * height);
        RunUntil([&] { return enemy.health->isEmpty(); });
        EXPECT_GT(player->verticalSpeed(), 10);
        Run(1.5F);
        // Moved away first, so that the revived enemy cannot hurt him and his health stays at 3.
        Put({30, 0, 0});
        enemy.Revive();
        Run(0.5F);
    }
    EXPECT_EQ(player->health->current(), 3);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(revivals, 3);
}

}  // namespace
}  // namespace Cragspire
