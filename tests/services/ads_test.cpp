/*
 * Boots the game with scripted service answers and drives its ads through the IAd facade, the ad
 * network service and the reward timer. A test usually boots, asks for an ad, lets frames or
 * seconds pass and then reads the world, the call counts and the counters. Time has to pass
 * between asking and looking, because the card, the reward and the end of the pause arrive in
 * later frames. Focus, background and wall clock are moved by hand to reach the moments at which
 * an ad and the system get in each other's way.
 */
#include <thread>

#include "core/contracts/reward_timer.h"
#include "engine/platform/life_cycle.h"
#include "engine/render/cameras/camera.h"
#include "services/ads/ad_network_service.h"
#include "services/ads/network_ads.h"
#include "services/providers/house_ad.h"
#include "services/store/main_thread.h"
#include "tests/support/boot_test.h"

namespace Cragspire::Ad {
namespace {

using testing::HasSubstr;

class Ads : public BootTest {
protected:
    IAd& Facade() { return Resolve<IAd>(); }
    // Not a pure query: it moves the game on by three frames, so that a requested card has time to
    // appear.
    bool IsAdUp() {
        Step(3);
        return GetWorld().Find<Services::HouseAdCard>() != nullptr;
    }
    // The reward is tied to the owner's token. Once that token has ended, the callback is dropped
    // and the count stays as it was.
    void AskForReward(LifeToken owner) {
        Facade().ShowAd(AdType::Reward, false, owner, [this] { ++rewards; });
    }

    int rewards = 0;
};

TEST(AdVersions, TheFirstDifferingNumberDecides) {
    // Parts are compared as numbers from the left. For 1.9.0 and 1.10.0 the second parts decide, 9
    // against 10, where a comparison of text would put 10 first. A missing part equals zero, so
    // 1.2 is level with 1.2.0 but older than 1.2.1.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.0", "1.3.0", true},  {"1.2.0", "1.2", false},   {"1.2", "1.2.1", true},   {"2.0.0", "1.1.0", false},
        {"1.2.0", "1.1.9", false}, {"1.9.0", "1.10.0", true}, {"1.2.0", "1.x.3", true}, {"1.2.0", "", false},
    };
    for (const auto& [own, remote, isOlder] : cases)
        EXPECT_EQ(IsOlderVersion(own, remote), isOlder) << own << " and " << remote;
}

TEST_F(Ads, TheRemoteSwitchSpeaksOnlyForItsVersionAndSparesTheBanner) {
    // The switch says off in all three rounds. It is obeyed for 0.1, but a version far ahead of
    // the running one, or none at all, leaves the ads on.
    for (const auto& [version, areOn] : {std::pair{R"("0.1")", false}, {R"("99.0")", true}, {"null", true}}) {
        BootBare(fmt::format(R"({{"remote": {{"AppData": {{"AdEnabled": false, "Version": {}}}}}}})", version));
        EXPECT_EQ(Facade().AdEnable(), areOn) << version;
        AskForReward(GetWorld());
        EXPECT_EQ(IsAdUp(), areOn) << version;
        Facade().SetBanner(true);
        Run(0.2F);
        EXPECT_TRUE(GetWorld().FindObject("Banner")->IsActiveSelf());
    }
}

TEST_F(Ads, ARewardWaitsForFocusComesOnceAndSkipsADeadOwner) {
    BootBare();
    int completions = 0;
    Facade().OnAdComplete.Subscribe(GetWorld(), [&] { ++completions; });
    AskForReward(GetWorld());
    ASSERT_TRUE(IsAdUp());
    EXPECT_EQ(Time().Scale(), 0);
    GetWorld().SetFocus(false);
    // Six seconds are enough for the card to run out. The time scale returns without focus, while
    // the reward stays pending.
    Run(6);
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(rewards, 0);
    GetWorld().SetFocus(true);
    Step(2);
    EXPECT_EQ(rewards, 1);
    // One ad adds two completions. The second ad below adds two more although its owner is gone,
    // so completion does not depend on the owner as the reward does.
    EXPECT_EQ(completions, 2);

    Lifetime button;
    AskForReward(button);
    // The owner ends while its ad is still running, after the request was accepted.
    button.Reset();
    Run(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(completions, 4);
}

TEST_F(Ads, TheWorldIsNotDrawnWhileAFullScreenAdCoversIt) {
    BootBare();
    // The path "." stands for the object itself, so the camera made here is the one switched off
    // during the ad.
    const Camera& camera = Make(R"({"Camera": {}, "OnAdCameraDisable": {"_objectsToDisable": ["."]}})").Get<Camera>();
    AskForReward(GetWorld());
    ASSERT_TRUE(IsAdUp());
    EXPECT_FALSE(camera.IsEnabled());
    Run(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(camera.IsEnabled());
}

TEST_F(Ads, AFailedShowGrantsNothingReloadsAndStillAllowsTheAppOpenAd) {
    BootBare(R"({"calls": {"ads.show.rewarded": {"failures": 1}}})");
    AskForReward(GetWorld());
    Run(0.5F);
    EXPECT_THAT(TakeErrors(), HasSubstr("[AdNetworkService] Rewarded show failed: "));
    EXPECT_EQ(rewards, 0);
    // The rewarded ad that failed is used up, so being able to show one again means that another
    // was loaded meanwhile.
    EXPECT_TRUE(AdNetworkService::instance()->CanShowRewarded());
    // A short trip to the background is what brings up the app-open ad. A failed show that still
    // counted as running would block it.
    EnterBackground(GetWorld());
    EnterForeground(GetWorld(), 1);
    EXPECT_TRUE(IsAdUp());
}

TEST_F(Ads, AnIdThatArrivesTwiceStartsOneChainOfLoads) {
    // The config answers after 4 s, so a run of 5 s covers the time before and after its arrival.
    // It is fetched more than three times, yet the interstitial is loaded once.
    BootBare(R"({"calls": {"remoteConfig": {"delay": 4}}})");
    Run(5);
    EXPECT_GT(Calls("remoteConfig.fetch"), 3);
    EXPECT_EQ(Calls("ads.load.interstitial"), 1);
}

TEST_F(Ads, PaymentsAreInUnitsAndReachTheAttributionUnlessTheInstallIsOrganic) {
    for (const auto& [referrer, reports] :
         {std::pair{"utm_source=poster", 1}, {"a=b&utm_source=google-play", 0}, {"", 0}}) {
        BootBare(fmt::format(
            R"({{"referrer": "{}", "adValue": {{"micros": 1500000, "currency": ""}}, "calls": {{"ads.response": {{"fail": true}}}}}})",
            referrer));
        std::string paid;
        AdNetworkService::instance()->OnAdPaid.Subscribe(GetWorld(), [&](const AdNetworkService::PaidInfo& info) {
            paid = fmt::format("{} {} {} {} {}", info.Format, info.AdUnitId, info.Network, info.Currency, info.Revenue);
        });
        Facade().ShowAd(AdType::Interstitial, true);
        ASSERT_TRUE(IsAdUp());
        // 1500000 micros divided by a million are the 1.5 units expected here.
        EXPECT_EQ(paid, "interstitial house/interstitial house USD 1.5");
        EXPECT_EQ(Calls("appStats.adRevenue"), 1);
        EXPECT_EQ(Calls("attribution.start"), reports) << referrer;
        EXPECT_EQ(Calls("attribution.adRevenue"), reports) << referrer;
    }
}

TEST_F(Ads, TheCooldownCountsPausesAndTheBackgroundButNotAClockSetBack) {
    BootBare(R"({"online": false})");
    SceneObject& offer = Make(
        R"({"RewardEnabler": {"_objectToEnable": ["Live"], "_objectToDisable": ["Wait"]}, "children": [{"name": "Live"}, {"name": "Wait"}]})");
    IRewardTimer& timer = Resolve<IRewardTimer>();
    timer.ShowAd();
    EXPECT_TRUE(offer.FindChild("Wait")->IsActiveSelf());
    Time().SetScale(0);
    Run(2);
    EnterBackground(GetWorld());
    Time().ShiftWall(-1000);
    EnterForeground(GetWorld(), 1);
    // The 2 s spent at time scale 0 have counted. The trip to the background has not, as the clock
    // was set back by 1000 s during it and the time away came out negative.
    EXPECT_NEAR(timer.CurrentTime(), 58, 0.1);
    EnterBackground(GetWorld());
    // About 58 s are left, so 58.5 s in the background use them up.
    EnterForeground(GetWorld(), 58.5F);
    Step();
    EXPECT_TRUE(timer.CanShow());
    EXPECT_TRUE(offer.FindChild("Live")->IsActiveSelf());
    EXPECT_FALSE(offer.FindChild("Wait")->IsActiveSelf());
}

TEST_F(Ads, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
    std::thread::id ranOn;
    Prepare();
    // The join makes sure that the work is posted before the check, and that no other thread
    // touches ranOn while it is read. The id is still the default one, which belongs to no thread,
    // so Post has not run the work on the spot.
    std::thread([&] { MainThread::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Cragspire::Ad
