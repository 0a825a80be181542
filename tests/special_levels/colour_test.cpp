/*
 * Plays the colour floor from the start barrier to the end stage with one bot and shortened waits.
 * The game controller calls a colour, removes the tiles of the others and brings them back, while
 * the map holds the tiles by colour and the level manager finds the place for a continue. The
 * bot's route follows the same rounds, heading for the finish or for a tile of the called colour.
 * Tests first enter a scene made in SetUp, then wait for the rounds with AwaitRounds and go on by
 * game time, so their numbers rest on the lengths of the phases.
 */
#include "engine/animation/animator.h"
#include "levels/save_points/solo_coin.h"
#include "special_levels/colour/bots/color_block_routes.h"
#include "special_levels/colour/bots/color_block_zones.h"
#include "special_levels/colour/change_color_level_manager.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

using namespace Levels::ChangeColor;
using Levels::Rope::ChangeColorLevelManager;

/// The colour floor with one bot and no fly-over, and a start list to match.
class ColourTest : public LevelTest {
protected:
    void SetUp() override {
        Boot();
        Add("Floor", R"({"ChangeColorGameController": {"_startGameDelay": 3}})");
        // One chunk more than the scene has, which makes the field come up short of tiles.
        Add("ShortFloor", R"({"ChangeColorMapController": {"_chunkCount": 6}})");
    }
    // Writes a scene that takes over scenes/lvl7 and changes only what is named here. The intro is
    // taken out, so the start list is given anew without it. Its order matters: the map stands
    // before the bots' route points, and those before the spawner.
    void Add(const std::string& name, const std::string& fieldChanges) {
        GetContent().AddFile("scenes/" + name + ".json",
                             R"({"template": "scenes/lvl7", "set": {"Field": )" + fieldChanges + R"(,
          "Intro": null, "Bots": {"BotSpawner": {"_botCount": 1}},
          "Manager": {"StartManager": {"_orders": ["/Field:ChangeColorMapController", "/Bots:DestinationPointHolderColorBlocks",
                                                   "/Bots:BotSpawner", "/Manager:ChangeColorLevelManager"]}}}})");
    }

    ChangeColorGameController& Game() { return The<ChangeColorGameController>(); }
    ChangeColorMapController& Map() { return The<ChangeColorMapController>(); }
    ChangeColorLevelManager& Manager() { return The<ChangeColorLevelManager>(); }
    // Inactive tiles are included, since a removed tile is switched off and would otherwise be
    // missing from the counts.
    std::vector<FieldPiece*> Tiles() { return GetWorld().FindAll<FieldPiece>(Include::Inactive); }
    // Counts the tiles that are still shown, a falling one included, although it no longer carries
    // anybody.
    int ActiveTiles() {
        return static_cast<int>(
            std::ranges::count_if(Tiles(), [](FieldPiece* tile) { return tile->Object().IsActiveSelf(); }));
    }
    /// Those that can be stood on.
    int SolidTiles() {
        return static_cast<int>(
            std::ranges::count_if(Tiles(), [](FieldPiece* tile) { return tile->Collider().IsActiveAndEnabled(); }));
    }
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on.
    void AwaitRounds() {
        ASSERT_TRUE(RunUntil([&] { return Game().IsGameStart(); }));
    }
};

TEST_F(ColourTest, EveryChunkHoldsEachColourSevenTimes) {
    Enter("Floor");
    // Five chunks of seven rows with seven tiles are 245. Shared among seven colours that makes 35
    // each, or seven per chunk.
    ASSERT_EQ(Tiles().size(), 245U);
    ASSERT_EQ(Map().FieldColorFilter().size(), 7U);
    for (const ColorTiles& colour : Map().FieldColorFilter()) {
        ASSERT_EQ(colour.Pieces.size(), 35U);
        for (int chunk = 1; chunk <= 5; ++chunk) {
            const auto inChunk = std::ranges::count_if(colour.Pieces, [&](const Ref<FieldPiece>& piece) {
                // A tile hangs under its row and the row under its chunk, hence two steps up.
                return piece->Object().Parent()->Parent()->Name() == fmt::format("Chunk{}", chunk);
            });
            EXPECT_EQ(inChunk, 7) << "chunk " << chunk;
        }
        for (const Ref<FieldPiece>& piece : colour.Pieces) {
            EXPECT_EQ(piece->Setting().Color, colour.Color);
            EXPECT_EQ(piece->Renderer().GetColor(), colour.Color);
        }
    }
    EXPECT_EQ(GetWorld().FindAll<SoloCoin>().size(), 5U);
    const SignedBox& bounds = Map().FieldBounds();
    // The bounds run between the positions of the first and last tiles, not to their outer edges.
    EXPECT_NEAR(bounds.center.z - bounds.extents.z, At("Field/Chunks/Chunk1/Row1/Tile1").Position().z, 1e-3);
    EXPECT_NEAR(bounds.center.z + bounds.extents.z, At("Field/Chunks/Chunk5/Row7/Tile7").Position().z, 1e-3);
}

TEST_F(ColourTest, AFieldShortOfTilesIsLeftUncoloured) {
    Enter("ShortFloor");
    // Six chunks would need 6 * 49 = 294 tiles and 245 are there. The map then colours none rather
    // than a part, and no coins are laid out.
    for (const ColorTiles& colour : Map().FieldColorFilter()) EXPECT_TRUE(colour.Pieces.empty());
    EXPECT_TRUE(GetWorld().FindAll<SoloCoin>().empty());
}

TEST_F(ColourTest, ARoundCallsWarnsRemovesAndBringsBack) {
    Enter("Floor");
    std::vector<std::pair<std::string, double>> heard;
    // Makes a handler that keeps its own copy of the name but writes into the shared list. The
    // list is declared before the lifetime, so the subscriptions end before it goes.
    const auto note = [&](std::string what) { return [&heard, what] { heard.emplace_back(what, Time().Now()); }; };
    Lifetime listening;
    Game().PrepareColorChanging.Subscribe(listening, note("prepare"));
    Game().AllBlocksEnabled.Subscribe(listening, note("back"));
    EXPECT_TRUE(At("Field/Start/Barrier/Block").IsActiveSelf());
    EXPECT_EQ(Game().ResetPlayer(), false);

    AwaitRounds();
    // Times are measured from this call: the warning comes at 3 s, the tiles go at 5 s and are
    // back at 10 s.
    const double called = Time().Now();
    EXPECT_FALSE(At("Field/Start/Barrier/Block").IsActiveSelf());
    EXPECT_TRUE(At("Hud/Colour/Call").IsActiveSelf());
    // Held by value, so it still names this round's colour when the next one is called.
    const Color colour = Game().CurrentFieldSetting().Color;

    ASSERT_TRUE(RunUntil([&] { return !Game().IsAllBlocksEnabled(); }));
    const double removed = Time().Now();
    EXPECT_NEAR(removed - called, 5, 0.05);
    // Gone underfoot at once, but seen to fall for a moment; the warning's blink is over.
    EXPECT_EQ(SolidTiles(), 35);
    EXPECT_EQ(ActiveTiles(), 245);
    Run(1);
    // The fall is over after a second, and what remains is the 35 tiles of the called colour.
    EXPECT_EQ(ActiveTiles(), 35);
    for (FieldPiece* tile : Tiles()) {
        EXPECT_EQ(tile->Object().IsActiveSelf(), tile->Setting().Color == colour);
        EXPECT_EQ(tile->Renderer().GetColor(), tile->Setting().Color);
    }
    EXPECT_FALSE(At("Hud/Colour/Call").IsActiveSelf());

    ASSERT_TRUE(RunUntil([&] { return Game().IsAllBlocksEnabled(); }));
    EXPECT_NEAR(Time().Now() - removed, 5, 0.05);
    EXPECT_EQ(ActiveTiles(), 245);
    EXPECT_EQ(SolidTiles(), 245);
    // The next call is out as soon as the tiles are back, with no pause between the rounds.
    EXPECT_TRUE(At("Hud/Colour/Call").IsActiveSelf());
    // Just two entries, because the new round has not yet reached its own warning.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].first, "prepare");
    EXPECT_NEAR(heard[0].second - called, 3, 0.05);
    EXPECT_EQ(heard[1].first, "back");
}

TEST_F(ColourTest, TheContinueIsBesideTheFallWithEveryTileBack) {
    Enter("Floor");
    const Vec3 start = At("Spawn").Position();
    // Up to and including the first row the answer is the start, past the field it is the landing.
    // In between, the fall's z is kept while x and y come from the start, so (5, -20, 40) gives
    // (start.x, start.y, 40).
    const struct {
        float z;
        Vec3 expected;
    } cases[] = {
        {-5, start},
        {At("Field/Chunks/Chunk1/Row1/Tile1").Position().z, start},
        {40, {start.x, start.y, 40}},
        {95, At("Field/End/Landing").Position()},
    };
    for (const auto& [z, expected] : cases) {
        PutPlayer({5, -20, z});
        EXPECT_EQ(Manager().ContinuePosition(), expected) << "z " << z;
    }

    AwaitRounds();
    ASSERT_TRUE(RunUntil([&] { return !Game().IsAllBlocksEnabled(); }));
    // Deep enough to kill at once, and off the middle line, so that the return to start.x can be
    // seen below.
    PutPlayer({3, -40, 30});
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(); }));
    EXPECT_EQ(Windows(), Ids{"GameOverColour"});
    // While the tiles still fall.
    Manager().ActivateAdBonus();
    EXPECT_EQ(Windows(), Ids{});
    EXPECT_FALSE(Manager().IsPaused());
    // No step has passed since the continue, so all tiles must be shown and solid in the same
    // call, or the player would drop through again.
    EXPECT_EQ(ActiveTiles(), 245);
    EXPECT_EQ(SolidTiles(), 245);
    EXPECT_TRUE(Game().IsAllBlocksEnabled());
    EXPECT_TRUE(Game().IsTimeToColorRemove());
    // The round begins anew with its full 5 s and does not resume the count that killed the
    // player.
    EXPECT_FLOAT_EQ(Game().TimeLeft(), 5);
    Run(1);
    EXPECT_TRUE(IsAlive());
    EXPECT_TRUE(The<Levels::PlayerView>().GetPlayer().isGrounded());
    EXPECT_NEAR(At("Player").Position().z, 30, 0.1);
    EXPECT_NEAR(At("Player").Position().x, start.x, 0.1);
    // One tile serves as the measure for all, so a tile that the broken-off fall left at another
    // size stands out.
    const Vec3 whole = At("Field/Chunks/Chunk1/Row1/Tile1").Get<FieldPiece>().Renderer().Size();
    for (FieldPiece* tile : Tiles()) {
        EXPECT_TRUE(tile->Object().IsActiveSelf());
        EXPECT_EQ(tile->Renderer().Size(), whole);
    }
}

TEST_F(ColourTest, BotsMakeForTheEndAndForTheCalledColourNearThem) {
    Enter("Floor");
    auto& bot = The<BotSystem::Bot>();
    // The cast throws if the bot was given another kind of route, so a wrong setup ends the test
    // here.
    auto& route = dynamic_cast<BotSystem::ColorBlockDestinationPoint&>(bot.Get<BotSystem::IDestinationPoint>());
    // Asks the route afresh at each use, because its target changes with the phases of the round.
    const auto target = [&] { return route.GetCurrentTargetData().GetTargetPoint(); };
    EXPECT_EQ(target(), &At("Bots/Start").Get<BotSystem::TargetPoint>());
    AwaitRounds();
    EXPECT_EQ(target(), &At("Bots/Finish").Get<BotSystem::TargetPoint>());

    ASSERT_TRUE(RunUntil([&] { return route.IsTreeTarget(); }));
    const Color called = Game().CurrentFieldSetting().Color;
    const Vec3 at = bot.Object().Position();
    const auto* tile = target()->Object().Find<FieldPiece>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->Setting().Color, called);
    // The bot may have moved since it chose, so another tile of the colour may be up to 0.3 nearer
    // than the chosen one.
    for (FieldPiece* other : Tiles()) {
        if (other->Setting().Color == called)
            EXPECT_GE(Distance(other->Object().Position(), at), Distance(tile->Object().Position(), at) - 0.3F);
    }

    // The way out of the spawn holds a bot while the floor has gaps, and lets it go when all is back.
    ASSERT_TRUE(RunUntil([&] { return !Game().IsAllBlocksEnabled(); }));
    auto& exit = At("Bots/Exit").Get<BotSystem::ColorBlockCanMoveOutSpawn>();
    // Called by hand in place of walking the bot into the volume.
    exit.Interact(bot);
    EXPECT_FALSE(bot.ControlFlags.CanMove);
    ASSERT_TRUE(RunUntil([&] { return Game().IsAllBlocksEnabled(); }));
    EXPECT_TRUE(bot.ControlFlags.CanMove);
    EXPECT_EQ(target(), &At("Bots/Finish").Get<BotSystem::TargetPoint>());

    // Past the floor it heeds no call.
    At("Bots/Across").Get<BotSystem::ColorBLocksEndZone>().Interact(bot);
    // A new call is already out when the tiles are back. Half a second past its count the bot
    // would long have turned to a tile if it still listened.
    Run(Game().TimeLeft() + 0.5F);
    EXPECT_FALSE(route.IsTreeTarget());
    EXPECT_EQ(target(), &At("Bots/Finish").Get<BotSystem::TargetPoint>());
}

TEST_F(ColourTest, AWinnerCheersOnTheStageThenComesBackToPlay) {
    Enter("Floor");
    AwaitRounds();
    auto& bot = The<BotSystem::Bot>();
    // Kept for comparison alone. The bot comes back with another route object, so this address
    // must not be read through later.
    const auto* crossed = &bot.Get<BotSystem::IDestinationPoint>();
    At("Bots/Across").Get<BotSystem::ColorBLocksEndZone>().Interact(bot);
    bot.Get<Player>().Respawn(At("Bots/Winners").Position() + Axis::Up, {});
    const auto& animator = *bot.Object().FindInChildren<Animator>();
    // The controller in use before the stage. The cheer swaps in another, and this one must be
    // back once the bot has left.
    const AnimatorController* usual = animator.Controller().Get();
    ASSERT_TRUE(RunUntil([&] { return animator.Controller().Get() != usual; }, 2));
    EXPECT_EQ(animator.StateName(), "Cheer");
    EXPECT_FALSE(bot.ControlFlags.CanMove);
    Run(3);
    // Height is left out: the bot has to stay on its spot, at whatever level it stands.
    EXPECT_LT(Length(Horizontal(bot.Object().Position() - At("Bots/Winners").Position())), 0.5F);

    // It leaves, and comes back at the start with a route that heeds the calls again.
    ASSERT_TRUE(RunUntil([&] { return bot.IsDead(); }, 5));
    EXPECT_EQ(animator.Controller().Get(), usual);
    ASSERT_TRUE(RunUntil([&] { return !bot.IsDead(); }, 8));
    // Before the first row means on the start side, so the bot has to cross the whole floor again.
    EXPECT_LT(bot.Object().Position().z, At("Field/Chunks/Chunk1/Row1/Tile1").Position().z);
    auto& route = dynamic_cast<BotSystem::ColorBlockDestinationPoint&>(bot.Get<BotSystem::IDestinationPoint>());
    EXPECT_NE(&route, crossed);
    // A round lasts 5 s with all tiles and 5 s without, so 12 s are sure to take in a fresh call.
    ASSERT_TRUE(RunUntil([&] { return route.IsTreeTarget(); }, 12));
}

TEST_F(ColourTest, ATreeFindsTheNearestTile) {
    Enter("Floor");
    SceneObject& holder = GetWorld().CreateObject("Markers");
    BotSystem::KdTree tree(&BotSystem::DestinationPointHolderColorBlocks::Vector3SqrDistance);
    // One point lies at height 5, so a search that looked at x and z alone would be caught.
    for (const Vec3 at : {Vec3(1, 0, 0), Vec3(2, 5, 0), Vec3(3, 0, 0), Vec3(4, 0, 0), Vec3(2.5F, 0, 0)}) {
        SceneObject& marker = GetWorld().CreateObject("Marker", &holder);
        marker.SetPosition(at);
        tree.Add(marker.Add<BotSystem::TargetPoint>().GetData());
    }
    // The points are added first and the tree is built once over all of them, before the first
    // search.
    tree.Rebuild();
    // For (2.2, 4, 0) the squared distance to (2, 5, 0) is 0.04 + 1 = 1.04, and to (2.5, 0, 0) it
    // is 0.09 + 16 = 16.09. The last query lies outside all points and must still get the closest,
    // with 25 + 81 = 106 against 117 for the next.
    const struct {
        Vec3 query;
        Vec3 nearest;
    } cases[] = {
        {{1.2F, 0, 0}, {1, 0, 0}},
        {{2.2F, 4, 0}, {2, 5, 0}},
        // Beyond the root's plane, but nearer the other side.
        {{2.9F, 0.1F, 0}, {3, 0, 0}},
        {{2.6F, 0, 0}, {2.5F, 0, 0}},
        {{9, 0, 9}, {4, 0, 0}},
    };
    for (const auto& [query, nearest] : cases) EXPECT_EQ(tree.FindNearest(query).TargetPosition(), nearest) << query.x;
}

}  // namespace
}  // namespace Cragspire
