/*
 * Tests the parts of the economy that run on the clock: the weekly ticket, limited offers, sales
 * and the daily calendar. Time passes in two ways: StayAway and the wall clock jump over long
 * absences, while steps let the components notice them. Progress has to survive a restart or a
 * destroyed object, so several checks go through the saved values.
 */
#include "economy/daily/daily_rewards.h"
#include "economy/offers/limited_offer.h"
#include "economy/tickets/ticket_timer.h"
#include "tests/economy/economy_test.h"

namespace Cragspire {
namespace {

using TimersTest = EconomyTest;
using Services::TicketTimer;

TEST_F(TimersTest, ALongAbsenceGivesOneTicketAndSpendingItStartsTheNextWeek) {
    // Needed before the first boot, so that the save outlives Quit and the second boot reads it.
    UseDataFolder();
    Boot();
    const std::string firstStart = Stored(TicketTimer::SAVE_KEY);
    Quit();
    wallStart += 30 * DateTime::Day;
    Boot();
    StayAway(30 * DateTime::Day);
    Step(2);
    EXPECT_EQ(Balance().TicketsCurrency, 1);
    // The start is not moved while the ticket lies unspent, which is why sixty days in all still
    // give just one.
    EXPECT_EQ(Stored(TicketTimer::SAVE_KEY), firstStart);

    Sell("hat_crown");
    EXPECT_NEAR(Resolve<TicketTimer>().CurrentTime(), TicketTimer::REWARD_TIME, 1);
    Resolve<TicketTimer>().ResetTimer();
    EXPECT_THAT(Stored(TicketTimer::SAVE_KEY), testing::StartsWith("\"0001-01-01T00:00:00"));
    StayAway(9);
    // After 9 s and a step the reset has not yet paid. The ticket follows within the next 1.1 s.
    Step();
    EXPECT_EQ(Balance().TicketsCurrency, 0);
    Run(1.1F);
    EXPECT_EQ(Balance().TicketsCurrency, 1);
}

TEST_F(TimersTest, CoinsThatComeBeforeAnOverdueTicketDoNotCostIt) {
    Boot();
    StayAway(8 * DateTime::Day);
    EXPECT_EQ(TextOf(Make(R"({"Text": {}, "TicketTimerView": {"_text": "."}})")), "0d 0h 0m 0s");
    // The coins change the wallet after the ticket falls due but before the step that pays it.
    // Such a change must not be taken for a spent ticket, which would restart the wait.
    Wallet().TryChangeCurrencyInt(CurrencyType::Coins, 5);
    Step();
    EXPECT_EQ(Balance().TicketsCurrency, 1);
}

TEST_F(TimersTest, AnOfferCountsTimeAwayEvenWhileItWaitsAndGoesOnWhereItStopped) {
    const std::string json =
        R"({"LimitedOfferEnabler": {"_boughtItemsState": ["items/outfits#hat_frog"], "_objToEnable": "Offer", "_itemToBuy": "items/outfits#hat_chef",
        "_timerKey": "elapsed", "_timeInMinutes": 2}, "LimitedOfferObjectEnabler": {"_timerKey": "elapsed"},
        "children": [{"name": "Offer", "active": false, "Text": {}, "OfferTimeTextView": {"_offerEnabler": "..", "_text": "."}}]})";
    Boot();
    SceneObject& first = Make(json);
    StayAway(30);
    Step(2);
    EXPECT_FALSE(IsOn(first, "Offer"));
    Item("hat_frog").Buy();
    // The 30 s spent waiting for the frog count too: 120 - 30 = 90 s.
    EXPECT_EQ(TextOf(first, "Offer"), "01:30");
    StayAway(50.5);
    first.Destroy();
    Step();

    // A new object with the same key goes on from the saved time: 120 - 30 - 50.5 leaves 39.5 s,
    // less a few frames. The half second keeps those frames from changing the figure shown.
    SceneObject& second = Make(json);
    Step();
    EXPECT_EQ(TextOf(second, "Offer"), "00:39");
    EXPECT_FALSE(Item("hat_chef").IsBought());
    second.Destroy();
    Step();

    // The second offer is destroyed first, so it cannot write its own time over this one. At the
    // full 120 s the offer stays hidden and its item is granted.
    Store().Save("elapsed", 120.0F);
    EXPECT_FALSE(IsOn(Make(json), "Offer"));
    EXPECT_TRUE(Item("hat_chef").IsBought());
}

TEST_F(TimersTest, ASaleShowsItsTwoLargestUnitsAndThenChargesTheNormalPrice) {
    Boot();
    SceneObject& sale = Make(
        R"({"Text": {}, "Button": {}, "BuyButton": {}, "BuyButtonTimer": {"_normalItemId": "hat_wizard", "_saleItemId": "wizard_sale", "_timeInMinutes": 1560,
        "_timerText": ".", "_buyButton": ".", "_daysKeyLocale": "Menu.Offer.Timer.Days", "_hoursKeyLocale": "Menu.Offer.Timer.Hours",
        "_minutesKeyLocale": "Menu.Offer.Timer.Minutes", "_secondsKeyLocale": "Menu.Offer.Timer.Seconds"}})");
    // 1560 minutes are 26 hours. One step in, 25 full hours and some minutes are left, hence 1d
    // 1h, and the last jump leaves just under 65.5 s.
    for (const auto& [away, text] :
         {std::pair(0.0, "1d 1h"), {DateTime::Day, "1h 59m"}, {2 * DateTime::Hour - 65.5, "1m 05s"}}) {
        StayAway(away);
        Step();
        EXPECT_EQ(TextOf(sale), text);
    }
    StayAway(66);
    Step();
    // Exactly the normal price, so a balance of 0 afterwards shows that the sale price is gone.
    Balance().CoinsCurrency = 400;
    sale.Get<Button>().Click();
    EXPECT_EQ(Balance().CoinsCurrency, 0);
}

TEST_F(TimersTest, TheCalendarPaysOnceADateAndStartsOverAfterItsLastDay) {
    Boot();
    DailyRewards& calendar = *DailyRewards::instance();
    for (int day = 1; day <= 8; ++day) {
        EXPECT_EQ(calendar.Today(), (day - 1) % 7 + 1);
        // The second claim on the same date must pay nothing.
        calendar.Claim();
        calendar.Claim();
        Time().ShiftWall(day * DateTime::Day);  // Days that are missed lose nothing.
    }
    // Eight claims, the last of which pays the first day's 50 coins again.
    EXPECT_EQ(Balance().CoinsCurrency, 50 + 80 + 100 + 150 + 50);
    EXPECT_EQ(Balance().GemsCurrency, 5 + 10 + 25);

    // The loop ends 8 days after the last claim, so this puts the clock 12 days before it. An
    // earlier date does not count as a new one.
    Time().ShiftWall(-20 * DateTime::Day);
    EXPECT_FALSE(calendar.CanClaim());
}

}  // namespace
}  // namespace Cragspire
