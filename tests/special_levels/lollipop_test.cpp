/*
 * Tests a garden of tables where two sit down to a duel, either bots or the player and a bot.
 * Seats are taken by the player through the hud's buttons and by bots through StartGame or a
 * table's trigger volume, and the table, the player's stage, the camera and the table top must
 * then agree. Many tests turn on the order in which seats are taken, as the chair taken first
 * decides who moves first and whether a late press still counts. Others cover the leaderboard, the
 * stored win streak, the layout of the fields and the bots' strolls.
 */
#include "bots/core/bot.h"
#include "core/input/player_input_system.h"
#include "economy/power_ups/bonus_holder.h"
#include "engine/physics/collider.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/ui/localization.h"
#include "special_levels/lollipop/bots/bot_table_detector.h"
#include "special_levels/lollipop/bots/table_routes.h"
#include "special_levels/lollipop/fake_leaderboard.h"
#include "special_levels/lollipop/lolipop_view.h"
#include "special_levels/lollipop/table_controller.h"
#include "special_levels/lollipop/table_detector.h"
#include "tests/levels/level_test.h"

namespace Cragspire::Levels::VenomLolipop {
namespace {

using Stage = TableDetector::Stage;

/// The shipped tea garden, with fewer bots wanted than there are places for them to stroll to.
class LollipopTest : public LevelTest {
protected:
    void SetUp() override {
        Boot();
        GetContent().AddFile("scenes/Tables.json", R"({"template": "scenes/lvl13",
            "set": {"Bots": {"DestinationPointHolderVenomLolipop": {"_botCount": 1}}}})");
        Enter("Tables");
        // Bots turn up over time. Tests that use the first two free bots rely on this wait.
        ASSERT_TRUE(RunUntil([&] { return FreeBots().size() >= 2; }, 20));
    }

    TableDetector& Seat() { return At("Player").Get<TableDetector>(); }
    bool IsSteerable() { return Resolve<Input::PlayerInputSystem>().Gameplay.IsEnabled(); }
    void Press(const std::string& button) { At("Hud/Chair/" + button).Get<Button>().OnClick.Raise(); }

    std::vector<BotSystem::BotTableDetector*> FreeBots() {
        std::vector<BotSystem::BotTableDetector*> bots = GetWorld().FindAll<BotSystem::BotTableDetector>();
        // The list is a snapshot: a bot seated later stays in it, so tests ask again when they
        // need the present state.
        std::erase_if(bots,
                      [](const auto* bot) { return bot->Object().template Get<BotSystem::BotGameTag>().IsInGame; });
        return bots;
    }

    /// Walks the player up to a table at which nobody sits.
    SceneObject& ApproachEmptyTable() {
        for (const TableController* table : GetWorld().FindAll<TableController>()) {
            // A free seat is not enough, since a table where somebody waits for a rival has one
            // too.
            if (!table->IsSitFree() || table->IsWaiting()) continue;
            // Two units from the table, against its forward direction. If the detector does not
            // report Near there, the next table is tried.
            PutPlayer(table->Object().Position() - table->Object().Forward() * 2.0F + Axis::Up);
            if (Seat().CurrentStage() == Stage::Near) return table->Object();
        }
        throw std::runtime_error("no empty table to walk up to");
    }
    static TableController& Table(SceneObject& table) { return table.Get<TableController>(); }
    // The tests expect it above zero while the table holds the player's view and below zero
    // otherwise.
    static int CameraPriority(SceneObject& table) {
        return Ref(table.FindChild("Camera"))->Get<VirtualCamera>().priority;
    }
    static bool IsTopSolid(SceneObject& table) { return Ref(table.FindChild("Top"))->Get<Collider>().IsEnabled(); }
};

TEST_F(LollipopTest, SittingDownAsTwoBotsTakeBothChairsLeavesThePlayerFree) {
    SceneObject& table = ApproachEmptyTable();
    const auto bots = FreeBots();
    ASSERT_TRUE(Table(table).StartGame(*bots[0]));
    ASSERT_TRUE(Table(table).StartGame(*bots[1]));
    // Both chairs have gone since the player walked up. The refused press must leave nothing half
    // done: steering, player view, camera and table top have to be as they are for somebody
    // walking about.
    Press("Sit");

    EXPECT_TRUE(Table(table).IsGameStarted());
    EXPECT_EQ(Seat().CurrentStage(), Stage::Away);
    EXPECT_TRUE(IsSteerable());
    EXPECT_TRUE(The<PlayerView>().GetPlayer().IsEnabled());
    EXPECT_LT(CameraPriority(table), 0);
    EXPECT_TRUE(IsTopSolid(table));
}

TEST_F(LollipopTest, ASeatFreezesThePlayerAndItsPowerUpsUntilItIsLeft) {
    SceneObject& table = ApproachEmptyTable();
    const auto powerUps = [&] {
        std::vector<bool> available;
        // Inactive bonuses are included, so that one switched off in the scene is not passed over.
        At("Player/PowerUps")
            .ForEachInChildren<Bonus::Bonus>(
                [&](const Bonus::Bonus& bonus) { available.push_back(bonus.IsAvailable()); }, Include::Inactive);
        return available;
    };
    // testing::Each also holds for an empty list, so without this the checks below could pass with
    // nothing to look at.
    ASSERT_FALSE(powerUps().empty());

    Press("Sit");
    EXPECT_EQ(Seat().CurrentStage(), Stage::Waiting);
    EXPECT_FALSE(IsSteerable());
    EXPECT_THAT(powerUps(), testing::Each(false));
    EXPECT_GT(CameraPriority(table), 0);

    Press("Waiting/Leave");
    EXPECT_EQ(Seat().CurrentStage(), Stage::Near);
    EXPECT_TRUE(IsSteerable());
    EXPECT_THAT(powerUps(), testing::Each(true));
    EXPECT_LT(CameraPriority(table), 0);
    // The table must be wholly given back, with nobody still waiting there.
    EXPECT_TRUE(Table(table).IsSitFree() && !Table(table).IsWaiting());
}

TEST_F(LollipopTest, LeavingInTheFrameTheRivalSitsDownIsIgnored) {
    SceneObject& table = ApproachEmptyTable();
    Press("Sit");
    ASSERT_EQ(Seat().CurrentStage(), Stage::Waiting);
    // The rival's arrival starts the game before the button is pressed. The player's stage catches
    // up within the next two steps, so a leave in between must not pull the player out of a
    // running duel.
    ASSERT_TRUE(Table(table).StartGame(*FreeBots()[0]));
    Press("Waiting/Leave");

    EXPECT_TRUE(Table(table).IsGameStarted());
    EXPECT_FALSE(Table(table).IsSitFree());
    Step(2);
    EXPECT_EQ(Seat().CurrentStage(), Stage::Duel);
    EXPECT_FALSE(IsSteerable());
    EXPECT_GT(CameraPriority(table), 0);
    EXPECT_FALSE(IsTopSolid(table));
}

TEST_F(LollipopTest, ARestartDuringADuelHandsTheTableBack) {
    SceneObject& table = ApproachEmptyTable();
    Press("Sit");
    ASSERT_TRUE(Table(table).StartGame(*FreeBots()[0]));
    ASSERT_GT(CameraPriority(table), 0);

    // As when the player watches the ad that keeps a streak.
    Resolve<IGameState>().Restart();
    // The player gets the view back and the top is solid again, although the table still counts
    // its game as started.
    EXPECT_LT(CameraPriority(table), 0);
    EXPECT_TRUE(IsTopSolid(table));
    EXPECT_TRUE(Table(table).IsGameStarted());
}

TEST_F(LollipopTest, ABotCalledToAChairThatSomebodyElseTakesGoesBackToStrolling) {
    SceneObject& table = ApproachEmptyTable();
    Press("Sit");
    // The player sat down first and has place 0, so place 1 is the chair a bot is called to.
    const BotSystem::IDestinationPoint* chair = Table(table).Duel().Places()[1];
    const auto isCalled = [&](const BotSystem::BotTableDetector* bot) {
        // Compares addresses: a bot is called if its present destination is that very chair.
        return &bot->Object().Get<BotSystem::Bot>().Get<BotSystem::IDestinationPoint>() == chair;
    };
    auto bots = FreeBots();
    // One chair is free, so exactly one bot may be on its way to it. The bot seated next is
    // deliberately a different one.
    ASSERT_EQ(std::ranges::count_if(bots, isCalled), 1);
    ASSERT_TRUE(Table(table).StartGame(**std::ranges::find_if_not(bots, isCalled)));

    EXPECT_TRUE(Table(table).IsGameStarted());
    // The bot seated is no longer in this fresh list, so the check covers the one that was called
    // and must now have another destination.
    EXPECT_EQ(std::ranges::count_if(FreeBots(), isCalled), 0);
}

/// One bot goes from table to table while the others stand aside, so that nobody answers its calls.
class LollipopBotSeatTest : public LollipopTest {
protected:
    void SetUp() override {
        LollipopTest::SetUp();
        const auto bots = FreeBots();
        bot = bots[0];
        // The first bot stays active, and the rest can neither take a chair nor join it at a
        // table.
        for (size_t i = 1; i < bots.size(); ++i) bots[i]->Object().SetActive(false);
        for (TableController* table : GetWorld().FindAll<TableController>())
            if (table->IsSitFree() && !table->IsWaiting()) emptyTables.push_back(table);
        // The tests need one table to wait at and a second one to move on to.
        ASSERT_GE(emptyTables.size(), 2U);
    }

    /// As when its stroll takes it into the table's volume.
    void Enter(TableController& table) const { bot->OnTriggerEnter(table.Object().Get<BoxCollider>()); }
    bool IsSeated() const { return bot->Object().Get<BotSystem::BotGameTag>().IsInGame; }

    BotSystem::BotTableDetector* bot = nullptr;
    std::vector<TableController*> emptyTables;
};

TEST_F(LollipopBotSeatTest, ABotWaitsWholeSecondsForAnOpponentThenFreesTheTableAndDoesNotSitThereAgain) {
    TableController& table = *emptyTables[0];
    // This is the fixture's own Enter, which hides the one that loads a scene. It calls the
    // trigger handler directly, so the bot need not walk there.
    Enter(table);
    ASSERT_TRUE(IsSeated());
    ASSERT_TRUE(table.IsWaiting());
    // A wait lasts from 5 to 9 s. At 4.9 s it cannot be over yet, and at 4.9 + 5 = 9.9 s it must
    // be.
    Run(4.9F);
    EXPECT_TRUE(IsSeated());

    ASSERT_TRUE(RunUntil([&] { return !IsSeated(); }, 5));
    EXPECT_TRUE(table.IsSitFree() && !table.IsWaiting());
    // The table is empty again, but the bot has just waited there in vain and must not sit down.
    Enter(table);
    EXPECT_FALSE(IsSeated());
    // Another table is welcome, and so is this one once somebody waits there.
    Enter(*emptyTables[1]);
    EXPECT_TRUE(IsSeated());
}

TEST_F(LollipopBotSeatTest, ABotSeatedAgainWaitsItsNewSeatOutWhateverItsFirstWaitWas) {
    TableController& first = *emptyTables[0];
    TableController& second = *emptyTables[1];
    Enter(first);
    Run(4.9F);
    // It gets up before its wait is over, as the player may from a chair.
    ASSERT_TRUE(first.EndGameNotStarted(*bot));
    // The table has let the bot go, and the bot's own state is reset before it enters the next
    // one.
    bot->Reset();
    Enter(second);
    ASSERT_TRUE(IsSeated());

    // The first wait, of 9 s at most, would have ended by now; the new one lasts 5 s at least.
    Run(4.6F);
    // This is 4.9 + 4.6 = 9.5 s after the first seat was taken, but only 4.6 s after the second. A
    // timer left over from the first would have ended the new wait by now.
    EXPECT_TRUE(IsSeated());
    EXPECT_TRUE(second.IsWaiting());
    EXPECT_TRUE(first.IsSitFree() && !first.IsWaiting());
}

TEST_F(LollipopTest, TheBoardMarksThePlacesItLeavesOut) {
    const SceneObject& sheet = At("Leaderboard/Sheet");
    const SceneObject& gap = At("Leaderboard/Sheet/Gap");
    const auto shownNames = [&] {
        std::vector<std::string> names;
        for (const auto& row : sheet.Children()) {
            if (row->IsActiveSelf() && row->Name() == "Row")
                names.push_back(Ref(row->FindChild("Name"))->Get<Text>().GetText());
        }
        return names;
    };
    // 0 means that the gap is hidden. The header comes first on the sheet, so a visible gap cannot
    // have that index.
    const auto gapIndex = [&] { return gap.IsActiveSelf() ? gap.SiblingIndex() : 0; };
    // Eight bots and the player make at least nine places for eight rows, so something has to be
    // left out.
    ASSERT_TRUE(RunUntil([&] { return The<BotSystem::BotSpawner>().BotCount() >= 8; }, 60));
    auto& streak = At("Player").Get<BotSystem::LolipopWinCount>();
    // Raises the event after which the board is drawn anew, without a duel being played.
    const auto finishDuel = [&] { The<TableManager>().OnAnyGameCompleted.Raise(); };

    // Last with no wins, behind every bot.
    streak.SetScore(0);
    finishDuel();
    // With exactly nine places the rows show 0, 1, 2 and 4 to 8, and the gap stands for place 3.
    EXPECT_EQ(shownNames().size(), 8U);
    EXPECT_EQ(shownNames().back(), "YOU");
    EXPECT_EQ(gapIndex(), 4U);  // After the header and the top three.

    streak.SetScore(100);
    finishDuel();
    // The player now leads, so the first eight places are shown in one run and no gap is needed.
    EXPECT_EQ(shownNames().size(), 8U);
    EXPECT_EQ(shownNames().front(), "YOU");
    EXPECT_EQ(gapIndex(), 0U);
}

TEST_F(LollipopTest, TheBestStreakIsWrittenOnlyWhenBeatenAndNeverTurnsOver) {
    auto& streak = At("Player").Get<BotSystem::LolipopWinCount>();
    const auto stored = [&](std::string_view key) { return Store().Load<int>(key); };
    // From 3, two wins reach 5, which equals the stored best without beating it. The third win
    // makes 6, and that is stored.
    Store().Save(BotSystem::LolipopWinCount::MAX_WIN_SAVE_KEY, 5);
    streak.SetScore(3);
    streak.AddWin();
    streak.AddWin();
    EXPECT_EQ(stored(BotSystem::LolipopWinCount::CURRENT_WIN_SAVE_KEY), 5);
    EXPECT_EQ(stored(BotSystem::LolipopWinCount::MAX_WIN_SAVE_KEY), 5);
    streak.AddWin();
    EXPECT_EQ(stored(BotSystem::LolipopWinCount::MAX_WIN_SAVE_KEY), 6);
    // Losing the streak must not lower the best one.
    streak.SetScore(0);
    EXPECT_EQ(stored(BotSystem::LolipopWinCount::MAX_WIN_SAVE_KEY), 6);

    constexpr int Most = std::numeric_limits<int>::max();
    streak.SetScore(Most);
    // Adding one to the largest int would overflow, which is undefined for a signed type, so the
    // count has to stay where it is.
    streak.AddWin();
    EXPECT_EQ(streak.WinCount().Value(), Most);
    EXPECT_EQ(stored(BotSystem::LolipopWinCount::CURRENT_WIN_SAVE_KEY), Most);
    EXPECT_EQ(stored(BotSystem::LolipopWinCount::MAX_WIN_SAVE_KEY), Most);
}

TEST_F(LollipopTest, EachFieldSizeLaysItsGridOnTheTable) {
    const std::map<TableGameController::FieldSize, size_t> counts = {{TableGameController::FieldSize::Small, 12},
                                                                     {TableGameController::FieldSize::Medium, 20},
                                                                     {TableGameController::FieldSize::Large, 30}};
    std::set<size_t> seen;
    for (TableController* table : GetWorld().FindAll<TableController>()) {
        ASSERT_TRUE(RunUntil([&] { return FreeBots().size() >= 2; }, 30));
        const auto bots = FreeBots();
        // Checked after the wait above, because bots may have sat down at this table by themselves
        // in the meantime.
        if (table->IsGameStarted() || table->IsWaiting()) continue;
        ASSERT_TRUE(table->StartGame(*bots[0]));
        ASSERT_TRUE(table->StartGame(*bots[1]));
        const LolipopList& field = table->Duel().Lolipops();
        seen.insert(field.size());

        // Every one wholly on the field, and no two in one place.
        const SceneObject& top = *Ref(table->Object().FindChild("Field"));
        const Vec3 half = top.Get<BoxCollider>().Size() / 2.0F;
        std::set<std::pair<float, float>> places;
        for (const Ref<LolipopView>& lolipop : field) {
            const Vec3 at = lolipop->Object().LocalPosition();
            // A centre may lie as far out as half the field less half the lollipop. A field 4 wide
            // and a lollipop 1 wide would allow 2 - 0.5 = 1.5 to either side; the 0.0001 absorbs
            // rounding.
            const Vec3 reach = half - lolipop->LolipopSize() / 2.0F + Vec3(1e-4F);
            EXPECT_LE(std::abs(at.x), reach.x);
            EXPECT_LE(std::abs(at.z), reach.z);
            places.emplace(at.x, at.z);
        }
        EXPECT_EQ(places.size(), field.size());
    }
    // Each size has to have turned up on at least one table. On failure the number of the missing
    // size is printed.
    for (const auto& [size, count] : counts) EXPECT_TRUE(seen.contains(count)) << static_cast<int>(size);
}

TEST_F(LollipopTest, AHumanWhoJoinsAWaitingBotSitsSecondAndMovesSecond) {
    SceneObject& table = ApproachEmptyTable();
    // The bot takes place 0, which leaves place 1 and the second move to the player.
    ASSERT_TRUE(Table(table).StartGame(*FreeBots()[0]));
    Press("Sit");
    ASSERT_TRUE(Table(table).IsGameStarted());
    EXPECT_LT(Distance(At("Player").Position(), Table(table).Duel().Places()[1]->Object().Position()), 0.01F);

    Step(2);
    // The expected text also goes through Localize, so the check does not depend on the language
    // in use.
    EXPECT_EQ(Ref(table.FindChild("Turn"))->FindChild("Banner")->FindChild("Who")->Get<Text>().GetText(),
              Localize("lvl13.rival_turn"));
}

TEST_F(LollipopTest, FewerBotsThanStrollsStillSendOneToEachStroll) {
    auto& holder = The<BotSystem::DestinationPointHolderVenomLolipop>();
    BotSystem::Bot& bot = *Ref(GetWorld().Find<BotSystem::Bot>());
    // If one place of a round has been drawn already, three draws finish that round and four more
    // make a full one: 3 + 4 = 7. The set drops the repeats.
    std::set<std::string> reached;
    // Wherever the spawner has left the shuffle, seven draws hold a whole round of the four.
    for (int i = 0; i < 7; ++i) reached.insert(holder.GetSpawnPoint(bot).SelfTargetPoint->Object().Name());
    EXPECT_EQ(reached, (std::set<std::string>{"Host", "Stroll0", "Stroll1", "Stroll2"}));
}

TEST(LeaderboardPlaces, TheFirstOnesOrTheTopOnesAndThoseRoundTheHuman) {
    struct Case {
        int count, own;
        std::vector<int> places;
    };
    // Eight rows, of which three are kept for the top. Six places fit as they are, and own place 7
    // is still within the first eight. Own place 8 of 13 gives the top three and five round it, 6
    // to 10. Own place 29 of 30 has nobody behind it, so the five move up to 25 to 29.
    const std::vector<Case> cases = {
        {13, 0, {0, 1, 2, 3, 4, 5, 6, 7}},       {6, 5, {0, 1, 2, 3, 4, 5}},
        {20, 7, {0, 1, 2, 3, 4, 5, 6, 7}},       {13, 8, {0, 1, 2, 6, 7, 8, 9, 10}},
        {30, 20, {0, 1, 2, 18, 19, 20, 21, 22}}, {30, 29, {0, 1, 2, 25, 26, 27, 28, 29}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Leaderboard::PlacesToShow(c.count, c.own, 8, 3), c.places) << c.count << " places, own " << c.own;
    }
}

}  // namespace
}  // namespace Cragspire::Levels::VenomLolipop
