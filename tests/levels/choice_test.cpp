/*
 * Opens the level choice window on a card written for the test and follows what a click leads to:
 * an immediate start, a panel with a purchase, or the taking over of older progress. Two further
 * tests walk the game's own content, buying the win rewards and counting the points of the scenes
 * behind the cards.
 */
#include "economy/items/currency_buy_items_view.h"
#include "economy/items/shop_items_container.h"
#include "levels/choice/level_choice.h"
#include "levels/save_points/coin.h"
#include "special_levels/figures/divudud.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

class LevelChoice : public LevelTest {
protected:
    /// Opens the window afresh, with a card for "TestTower" that has those parameters, and clicks that card.
    void Choose(const std::string& parameters) {
        GetContent().AddFile("art/levels/TestTower.svg", "<svg/>");
        GetContent().AddFile("levels/cards/TestTower.json",
                             R"({"template": "levels/choice/card", "set": {"Title": null},
            "with": {"scene": "TestTower", "index": 77, )" +
                                 parameters + "}}");
        _window = Resolve<Container>().Instantiate(Template("windows/level_choice"));
        _window->FindChild("Frame/Content/Cards/Content/TestTower")->Get<Button>().Click();
    }
    // Looks in the window of the latest Choose, so Choose has to run first.
    SceneObject& Panel(const std::string& path) { return *Ref(_window->FindChild("Selected/Frame/Content/" + path)); }

private:
    Ref<SceneObject> _window;
};

TEST_F(LevelChoice, ALevelThatCannotBeContinuedStartsAtOnceFromTheBottom) {
    Store().Save("TestTowerProgress", 2);
    Choose(R"("points": 0)");
    EXPECT_TRUE(Transitions().IsBusy());
    EXPECT_EQ(Progress(), 0);
}

TEST_F(LevelChoice, ALevelForSaleKeepsItsProgressAndOpensWhenBought) {
    Store().Save("TestTowerProgress", 3);
    Choose(R"("points": 8, "unlock": "lvl4_unlock")");
    EXPECT_FALSE(Panel("Play").IsActiveInHierarchy());

    // Adds exactly the price, so the purse is at 0 once the purchase has gone through.
    Resolve<IWallet>().TryChangeCurrencyInt(CurrencyType::Coins,
                                            Items::ShopItemsContainer::RequireShopItem("lvl4_unlock").Price());
    Panel("Purchase/Buy").Get<Button>().Click();
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Panel("Purchase").IsActiveInHierarchy());
    // Buying loads nothing and keeps the progress: 3 of 8 is 37.5 percent, shown as 37. It takes
    // NewGame to reset it and start.
    EXPECT_EQ(Panel("Play/Progress/Percent").Get<Text>().GetText(), "37%");
    EXPECT_FALSE(Transitions().IsBusy());

    Panel("Play/NewGame").Get<Button>().Click();
    EXPECT_EQ(Progress(), 0);
    EXPECT_TRUE(Transitions().IsBusy());
}

TEST_F(LevelChoice, OlderProgressIsBroughtOverOnceAndNeverLowersTheStoredOne) {
    const auto migrate = [&](int level, int point, int stored) {
        Store().Save("LevelToContinue", level);
        Store().Save("savePoint", point);
        Store().Save("TestTowerProgress", stored);
        Choose(R"("points": 8)");
        return Progress();
    };
    // The calls share one store, so their order counts. Level 78 is not the card's index 77, and
    // passing it over leaves the old save still to be taken; the next call takes the 5, after
    // which the 7 comes too late.
    EXPECT_EQ(migrate(78, 5, 1), 1) << "it is another level's";
    EXPECT_EQ(migrate(77, 5, 1), 5);
    EXPECT_EQ(migrate(77, 7, 1), 1) << "it was brought over before";
    // Lets the old save be read once more, so that 4 stays because 0 is lower and not because the
    // save was already used.
    Store().Save("wasLegacyProgressLoaded", false);
    EXPECT_EQ(migrate(77, 0, 4), 4);
}

TEST_F(LevelChoice, EveryWinPaysWhatItsWindowShows) {
    PlayerCurrency& purse = Resolve<IWallet>().Currency();
    int wins = 0;
    for (Items::ShopItem* item : The<Items::ShopItemsContainer>().Items()) {
        if (!item->LocalId().ends_with("_win") && !item->LocalId().ends_with("_win_reward")) continue;
        ++wins;
        // The second round shows that a reward can be paid again and is not a one-time item.
        for (int round = 0; round < 2; ++round) {
            purse = {};
            item->Buy();
            EXPECT_EQ(std::pair(purse.CoinsCurrency, purse.GemsCurrency),
                      std::pair(item->CoinsPrice(), item->GemsPrice()))
                << item->LocalId();
        }
    }
    // Without this, renamed items would let the test pass with nothing checked.
    EXPECT_GT(wins, 0);
}

TEST_F(LevelChoice, SlowEveryCardCountsTheSavePointsOfItsScene) {
    const auto cards =
        Resolve<Container>().Instantiate(Template("windows/level_choice")).FindAllInChildren<Tools::LevelInfoView>();
    ASSERT_FALSE(cards.empty());
    for (const Tools::LevelInfoView* card : cards) {
        const Tools::LevelInfo& info = card->Info();
        if (!info.IsShowProgressZone) continue;
        // The scene itself is built and its points counted, inactive ones too, because the card
        // carries its maximum as a number of its own.
        const LoadedScene scene = GetWorld().BuildScene(info.NextScene.Id());
        // A level's points are its save points, or the figures that it hides.
        const auto points = std::ssize(scene.objects->FindAllInChildren<Coin>(Include::Inactive)) +
                            std::ssize(scene.objects->FindAllInChildren<Divudud>(Include::Inactive));
        EXPECT_EQ(points, info.LevelMaxPoints) << scene.name;
    }
}

}  // namespace
}  // namespace Cragspire
