/*
 * Knocks the player or a bot over with a loose trigger and follows the ragdoll from the throw to
 * getting up, dying or restarting. The remaining tests cover the pads that change the rope's
 * speed, the level's shop item and BodyGroup. Most checks sit just before or just after a time
 * limit, so they depend on the durations set here and in the shipped scene.
 */
#include "bots/brain/bot_states.h"
#include "economy/items/shop_items_container.h"
#include "engine/animation/animator.h"
#include "special_levels/ragdoll/character_ragdolls.h"
#include "special_levels/rope/rope_level_manager.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

using namespace Levels::Rope;

/// The pier with a rope that hardly turns, and a loose piece of rope for the tests to hit people with.
class RopeTest : public LevelTest {
protected:
    // The file has to be added before Enter can load it. Base speed 2 and a bonus of 2 seconds are
    // the numbers behind the pad test, and the Lash waits at height 50, out of everyone's reach.
    void SetUp() override {
        Boot();
        GetContent().AddFile("scenes/Pier.json", R"({
          "template": "scenes/lvl6",
          "children": [{"name": "Lash", "position": [0, 50, 0], "RagdollTrigger": {}, "BoxCollider": {"isTrigger": true}}],
          "set": {"Intro": null, "Bots": {"BotSpawner": {"_botCount": 1}},
                  "Rope": {"RopeLevelController": {"_rotateSpeed": 2, "_bonusTimeInSeconds": 2}}}})");
        Enter("Pier");
    }

    // Leaves the trigger on the victim for three frames and then takes it away, so that it cannot
    // strike again while the body lies there or gets up.
    void Hit(const SceneObject& victim) {
        At("Lash").SetPosition(victim.Position());
        Step(3);
        At("Lash").SetPosition({0, 50, 0});
    }
    RagdollEnableOnTriggerBase& Ragdoll() { return At("Player").Get<RagdollEnableOnTriggerBase>(); }
    Input::Gameplay& Controls() { return Resolve<Input::PlayerInputSystem>().Gameplay; }
};

TEST_F(RopeTest, ThePlayerIsThrownAndGetsUpWhereTheBodyLies) {
    PutPlayer(At("Pier/Decks/4").Position() + Vec3(0, 1, 0));
    Hit(At("Player"));
    ASSERT_TRUE(Ragdoll().IsRagdoll());
    EXPECT_FALSE(Controls().Jump.IsEnabled());
    // Looking round stays possible while the body is down; only the moves of the climber are held
    // back.
    EXPECT_TRUE(Controls().Look.IsEnabled());

    // With the three frames of Hit this is about 3.85 seconds after the throw, shortly before the
    // climber gets up. The hips are read now because the player must later stand where they lay.
    Run(3.8F);
    const Vec3 hips = At("Player/Skin/Climber/Rig/Hips").Position();
    EXPECT_GT(hips.x, 0.5);
    EXPECT_LT(hips.y, 0.4);
    // A body whose joints had come apart would have its head farther from the hips.
    EXPECT_LT(Distance(At("Player/Skin/Climber/Rig/Hips/Torso/Head").Position(), hips), 0.8F);
    EXPECT_LT(Distance(At("Player/CameraFollow").Position(), hips), 0.01F);

    Run(0.3F);
    EXPECT_FALSE(Ragdoll().IsRagdoll());
    EXPECT_TRUE(IsAlive());
    EXPECT_TRUE(Controls().Jump.IsEnabled() && At("Player/Skin/Climber").Get<Animator>().IsEnabled());
    EXPECT_NEAR(At("Player").Position().x, hips.x, 0.4);
    EXPECT_NEAR(At("Player").Position().y, 1, 0.05);
    EXPECT_TRUE(The<Levels::PlayerView>().GetPlayer().isGrounded());
}

TEST_F(RopeTest, ARagdollThatFallsIntoTheSeaDiesAndComesBackWhole) {
    // By the edge that the hit throws it towards.
    PutPlayer(At("Pier/Decks/2").Position() + Vec3(2.2F, 1, 0));
    Hit(At("Player"));
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(); }));
    EXPECT_EQ(Windows(), Ids{"GameOverPlain"});
    EXPECT_FALSE(Controls().Jump.IsEnabled());

    The<RopeLevelManager>().Restart();
    Run(0.3F);
    EXPECT_FALSE(Ragdoll().IsRagdoll());
    EXPECT_TRUE(The<Levels::PlayerView>().GetPlayer().isGrounded());
    EXPECT_LT(Distance(At("Player/Skin/Climber/Rig/Hips").Position(), At("Spawn").Position()), 0.5F);
    // The camera's target followed the hips during the fall, so it has to be back at its own place
    // under the player.
    EXPECT_EQ(At("Player/CameraFollow").LocalPosition(), Vec3(0));
}

TEST_F(RopeTest, ThePlayerStaysDownInTheDrop) {
    const Vec3 deck = At("Pier/Decks/4").Position();
    At("Drop").SetPosition(deck);
    PutPlayer(deck + Vec3(0, 1, 0));
    // Standing in the drop does not throw anyone by itself; it takes the hit.
    EXPECT_FALSE(Ragdoll().IsRagdoll());
    Hit(At("Player"));
    // Longer than the 4 seconds or so that a body normally lies, so the drop is what keeps it
    // down.
    Run(5);
    EXPECT_TRUE(Ragdoll().IsRagdoll());
    // The wait begins afresh once the drop is gone: still down after 3.8 seconds, up by 4.2.
    At("Drop").SetActive(false);
    Run(3.8F);
    EXPECT_TRUE(Ragdoll().IsRagdoll());
    Run(0.4F);
    EXPECT_FALSE(Ragdoll().IsRagdoll());
}

TEST_F(RopeTest, ABotLiesStillAndThenWalksOn) {
    auto& bot = The<BotSystem::Bot>();
    const Vec3 deck = At("Pier/Decks/4").Position();
    bot.Get<MOSSGATE::StrideKit::Player>().SetPositionAndRotation(deck + Vec3(0, 1, 0), Quat());
    Hit(bot.Object());
    // Short of the time to get up, so the bot must still be idle, with its animator off, yet not
    // counted as dead.
    Run(3.5F);
    EXPECT_TRUE(bot.States().IsIn<BotSystem::IdleState>());
    EXPECT_FALSE(bot.Object().GetInChildren<Animator>().IsEnabled());
    EXPECT_FALSE(bot.IsDead());
    const Vec3 lying = bot.Object().Position();
    // Moving 2 units from where it lay shows that the bot both got up and took to walking again.
    EXPECT_TRUE(RunUntil([&] { return Distance(bot.Object().Position(), lying) > 2; }));
    EXPECT_FALSE(bot.IsDead());
}

TEST_F(RopeTest, TheLastPadChoosesTheBonusAndBothRestWhileItRuns) {
    auto& rope = The<RopeLevelController>();
    auto& manager = The<RopeLevelManager>();
    const auto standOn = [&](const std::string& pad) { PutPlayer(At(pad).Position() + Axis::Up); };
    standOn("FastPad");
    EXPECT_EQ(Windows(), Ids{"RopeFast"});
    EXPECT_FALSE(manager.IsPaused());
    // Stepping on the second pad replaces the choice made on the first, so the bonus granted next
    // is the slow one and the speed falls from 2 to 1.
    standOn("SlowPad");
    manager.ActivateAdBonus();
    EXPECT_EQ(rope.Speed(), 1);

    // While a bonus runs, a pad opens no window and shows the time left, even the pad that did not
    // start it.
    standOn("FastPad");
    EXPECT_EQ(Windows(), Ids{});
    EXPECT_EQ(At("FastPad/Board/Countdown").Get<Text>().GetText(), "1");

    // A second bonus takes the first one's place, with its own full time.
    Run(1);
    rope.Boost();
    // By now the first bonus would be over, its 2 seconds having begun more than 2.8 seconds ago.
    // Speed 3 therefore belongs to the second, which ends between 1.8 and 2.1 seconds after its
    // own start.
    Run(1.8F);
    EXPECT_EQ(rope.Speed(), 3);
    Run(0.3F);
    EXPECT_EQ(rope.Speed(), 2);
    EXPECT_TRUE(At("SlowPad/Board/Offer").IsActiveSelf());
}

TEST_F(RopeTest, TheLevelItemIsInTheCatalogue) {
    EXPECT_NE(Items::ShopItemsContainer::GetShopItem(The<RopeLevelManager>().LevelItem()), nullptr);
}

TEST_F(RopeTest, ABodyGroupRefusesWhatItCannotApply) {
    auto& group = At("Lash").Add<BodyGroup>();
    // The Lash has no Rigidbody yet, so there is nothing to apply the settings to.
    EXPECT_THROW(group.ApplyAll(), std::logic_error);
    EXPECT_THROW(group.SetSolverIterations(-1), std::out_of_range);
    At("Lash").Add<Rigidbody>();
    // The body was added after the group, so the group has to gather its components again before
    // it can change the mass.
    group.RefreshComponents();
    group.AffectMassWithMultiplier();
    EXPECT_EQ(group.Rigidbodies().at(0)->GetSettings().mass, 60);
}

}  // namespace
}  // namespace Cragspire
