/*
 * Walks the player over a bridge of glass pairs, in each of which one pane holds and the other
 * shatters. The helpers ask a pair which pane is solid, so the tests do not depend on the layout
 * drawn. They check what a restart keeps, where a continue puts the player and what a new visit
 * draws again.
 */
#include "special_levels/glass/glass_bridge.h"

#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

using Levels::Level_9::GlassPair;

class GlassBridgeTest : public LevelTest {
protected:
    void SetUp() override {
        Boot();
        GetContent().AddFile("scenes/Bridge.json",
                             R"({"template": "scenes/lvl9", "set": {"Intro": null, "Bots": null}})");
        Enter("Bridge");
    }

    GlassPair& Pair(int number) { return At(fmt::format("Bridge/Pair{}", number)).Get<GlassPair>(); }
    static SceneObject& Solid(const GlassPair& pair) { return pair.ActiveGlassPlatform().Object(); }
    static SceneObject& Brittle(const GlassPair& pair) {
        // Picks the pane that is not the active one: index 1 if the active pane is at 0, otherwise
        // 0.
        return pair.Panes()[pair.Panes()[0] == &pair.ActiveGlassPlatform() ? 1 : 0]->Object();
    }
    void StepOn(const SceneObject& pane) {
        PutPlayer(pane.Position() + Vec3(0, 1.1F, 0));
        Run(1.5F);
    }
    std::string Layout() {
        std::string sides;
        // One letter for each pair, so that two layouts can be compared as strings.
        for (const GlassPair* pair : GetWorld().FindAll<GlassPair>()) sides += Solid(*pair).Name().front();
        return sides;
    }
};

TEST_F(GlassBridgeTest, OnePaneHoldsAndTheOtherStaysBroken) {
    // Read from the solid pane's path data for bots. It must drop once the broken neighbour has
    // given the answer away.
    const auto hesitation = [&] {
        return Solid(Pair(3)).Get<BotSystem::TargetPoint>().overridePathData->Get().RecalculatePathTimeAfterComplete.x;
    };
    const float beforeGuess = hesitation();
    StepOn(Solid(Pair(3)));
    EXPECT_TRUE(IsAlive());
    EXPECT_FALSE(Pair(3).IsOnlyOnePlatformLeft());

    StepOn(Brittle(Pair(3)));
    EXPECT_EQ(Windows(), Ids{"GameOverGlass"});
    Level().Restart();
    EXPECT_LT(PlayerZ(), 0);
    EXPECT_TRUE(Pair(3).IsOnlyOnePlatformLeft());
    EXPECT_LT(hesitation(), beforeGuess);
}

TEST_F(GlassBridgeTest, TheContinueIsOnTheSolidPaneOfTheLastPair) {
    // No pair has been stepped on yet, so the continue falls back to the start.
    PutPlayer({0, -20, -40});
    Level().ActivateAdBonus();
    EXPECT_EQ(At("Player").Position(), At("Bridge/Near/Start").Position() + Axis::Up);

    StepOn(Solid(Pair(9)));
    // Pair 5 is stepped on after pair 9, so the continue must go by the latest pair and not by the
    // highest number.
    StepOn(Brittle(Pair(5)));
    Level().ActivateAdBonus();
    Run(0.5F);
    EXPECT_EQ(Windows(), Ids{});
    EXPECT_LT(Distance(At("Player").Position(), Solid(Pair(5)).Position() + Axis::Up), 0.1F);
}

TEST_F(GlassBridgeTest, EachVisitDrawsAnewAndShattersAgain) {
    const std::string first = Layout();
    PutPlayer(Brittle(Pair(1)).Position() + Axis::Up);  // Its shards are still flying when the scene ends.
    Enter("Bridge");
    EXPECT_NE(Layout(), first);
    EXPECT_EQ(GetWorld().FindObject("GlassPlatformEffects"), nullptr);
    StepOn(Brittle(Pair(1)));
    EXPECT_EQ(At("GlassPlatformEffects").ChildCount(), 1U);
}

}  // namespace
}  // namespace Cragspire
