/*
 * Checks which analytics service gets which event by reading back the analytics.jsonl that a run
 * writes to its data folder. The folder is set up before the boot, and TakeRecord hands out just
 * the lines added since its last call, so an expectation covers one stretch of the test and the
 * order of events within it. The first test talks to the logger directly, the second goes through
 * the components that report purchases, windows and clicks.
 */
#include "core/contracts/analytics_logger.h"
#include "core/contracts/save_load.h"
#include "economy/items/shop_items_container.h"
#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "tests/support/boot_test.h"

namespace Cragspire::Analytics {
namespace {

class AnalyticsEvents : public BootTest {
protected:
    void SetUp() override { UseDataFolder(); }

    /// What was recorded since the last call: "service:event parameters", a line each.
    std::string TakeRecord() {
        // No file yet means that nothing was recorded, which reads as an empty record.
        const std::string file = ReadFileIfPresent(options.dataFolder + "/analytics.jsonl").value_or("");
        // The exchange yields the old offset and stores the new end in one go. The file may only
        // grow during a test, also across a second boot, because substr throws when the offset
        // lies past the end.
        std::istringstream lines(file.substr(std::exchange(_read, file.size())));
        std::string record;
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line);
            // Find is dereferenced unchecked, so a line without parameters, service or event would
            // break the test instead of failing an expectation.
            const std::string parameters = event.Find("parameters")->Dump();
            record += event.Find("service")->AsString() + ":" + event.Find("event")->AsString() +
                      (parameters == "{}" ? "" : " " + parameters) + "\n";
        }
        return record;
    }

private:
    // Offset in bytes up to which the file has been handed out.
    size_t _read = 0;
};

TEST_F(AnalyticsEvents, GoToTheNamedServicesAndWaitForThoseNotStartedYet) {
    BootBare();
    IAnalyticsLogger& logger = Resolve<IAnalyticsLogger>();
    logger.Log("early", Networks::All);
    logger.Log("waiting", Networks::GameStats);
    // Two services take events right after the boot. The one recorded as Events has not started,
    // so its share of early and the whole of waiting are held back.
    EXPECT_EQ(TakeRecord(), "AppStats:early\nCloudAnalytics:early\n");

    // Within these 2 s Events starts and gets what was held for it, in the order in which it was
    // logged and ahead of quiet.
    Run(2);
    logger.Log("quiet", Networks::GameStats);
    // The same pair is written in two ways: AppStats gets it under the fixed names Key and Data,
    // the others get the first text as the name and the second as its value.
    logger.Log("buy", "item", "cap", Networks::AppStats | Networks::CloudAnalytics);
    logger.LogRevenue("sale", "EUR", 2.5);
    logger.LogRevenue({"house", "Rewarded", "net", "USD", 0.5, "unit"});
    EXPECT_EQ(TakeRecord(), R"(Events:early
Events:waiting
Events:quiet
AppStats:buy {"Key":"item","Data":"cap"}
CloudAnalytics:buy {"item":"cap"}
Events:buy {"item":"cap"}
CloudAnalytics:sale {"currency":"EUR","value":"2.5"}
AppStats:revenue {"micros":2,"currency":"EUR"}
AppStats:ad_revenue {"amount":0.5,"currency":"USD","type":"Rewarded","network":"net"}
)");

    // A queue that was not emptied after sending would repeat its events here.
    Run(5);
    EXPECT_EQ(TakeRecord(), "");

    // Offline and without the platform, two services never start: what waits for them is dropped without a word.
    BootBare(R"({"online": false, "calls": {"platform": {"fail": true}}})");
    Resolve<IAnalyticsLogger>().Log("alone", Networks::All);
    Run(10);
    EXPECT_EQ(TakeRecord(), "AppStats:alone\n");
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(AnalyticsEvents, SendersReportPurchasesWindowsAndClicks) {
    // The content has to be there before the boot. One file holds two items, which the components
    // below address by the part after the hash sign.
    Prepare().GetContent().AddFile("items/probe.json",
                                   R"({"type": "ShopItem", "assets": {"probe_a": {}, "probe_b": {}}})");
    BootBare(R"({"online": false})");
    // These two saves fill the places in the bonus keys: {0} takes the level lvl2 and {1} the
    // number 4, so own_{0}_{1} becomes own_lvl2_4.
    Resolve<Save::ISaveLoad>().Save("LevelBonus", 4);
    Resolve<Save::ISaveLoad>().Save("LevelBonusLevel", "lvl2");
    SceneObject& senders = Make(R"({
        "OnEnableAnalyticsSender": {"_analyticsKey": "shown", "_networks": ["CloudAnalytics"]},
        "Button": {}, "SendAnalyticsButton": {"_key": "clicked", "_button": ".", "_networks": ["AppStats"]},
        "OnBuyAnalyticsLevelInfoSender": {"_item": "items/probe#probe_a"},
        "OnBuyAnalyticsSender": {"_itemKeys": [{"Item": "items/probe#probe_a", "AnalyticsKey": "first", "Networks": ["AppStats"]},
                                               {"Item": "items/probe#probe_a", "AnalyticsKey": "second", "Networks": ["AppStats"]}]},
        "OnBuyBonusAnalyticsSender": {"_itemKeys": [{"Item": "items/probe#probe_a", "TrialItem": "items/probe#probe_b",
                                                     "AnalyticsKey": "own_{0}_{1}", "TrialAnalyticsKey": "try_{0}_{1}", "KeyToGet": "LevelBonus"}]},
        "OnBuyLocalAnalyticsSender": {"_itemId": "probe_b", "_keyToSend": "local", "_useOnEnable": true}})");
    const auto buy = [](const char* id, bool isRestore = false) {
        Items::ShopItemsContainer::RequireShopItem(id).Buy(isRestore);
    };

    senders.Get<Button>().Click();
    // A restored purchase is no new sale and leaves no event, so the record below holds just the
    // window and the click.
    buy("probe_a", true);
    EXPECT_EQ(TakeRecord(), "CloudAnalytics:shown\nAppStats:clicked\n");
    buy("probe_a");
    buy("probe_b");
    // Two keys name probe_a in the same sender, but the first match wins and second is never sent.
    // For the bonus sender probe_b is the trial item, hence the try key.
    EXPECT_EQ(TakeRecord(),
              "AppStats:donate_got_superjump_MainMenu_point0\nAppStats:first\nAppStats:own_lvl2_4\nAppStats:try_lvl2_"
              "4\nAppStats:local\n");
    // Switching the object off silences the local sender, which is set to listen while enabled.
    // The bonus sender goes on reporting.
    senders.SetActive(false);
    buy("probe_b");
    EXPECT_EQ(TakeRecord(), "AppStats:try_lvl2_4\n");
}

}  // namespace
}  // namespace Cragspire::Analytics
