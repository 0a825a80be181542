/*
 * Tests the timing of interstitials and the offers that trade an ad for a bonus, with ScriptedAds
 * in place of the real ads. Make enters a level, adds the component under test and injects it from
 * a child container in which IAd is the scripted one. An offer then runs as a task over several
 * frames, and the test ends its ad with RaiseComplete or takes its window away to see which answer
 * comes back.
 */
#include "engine/content/fields.h"
#include "services/interstitials/show_ad_on_request.h"
#include "services/rewarded/bonus_offers.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

/// Ads that are always ready, and that end when the test says.
struct ScriptedAds final : Ad::IAd {
    int requests = 0;

    bool AdEnable() const override { return true; }
    void SetBanner(bool) override {}
    // The callback is dropped on purpose of the script: an ad here ends through RaiseComplete and
    // in no other way.
    void Show(Ad::AdType, bool, std::function<void()>) override { ++requests; }
    using IAd::RaiseComplete;
};

class AdOffers : public LevelTest {
protected:
    /// A `T` in a running level, that sees the scripted ads.
    template <class T>
    T& Make() {
        // The level comes first, as its container becomes the parent of the one built below.
        Enter();
        ContainerBuilder builder;
        builder.RegisterInstance(ads).As<Ad::IAd>();
        // Whatever is not registered here is looked up in the parent, so the component gets the
        // real services apart from the ads.
        Container container(std::move(builder), &Resolve<Container>());
        T& made = GetWorld().CreateObject("Offer").Add<T>();
        container.Inject(made);
        return made;
    }

    ScriptedAds ads;
};

TEST_F(AdOffers, InterstitialsArePacedUnlessARequestSkipsTheTimer) {
    auto& pacing = Make<Services::ShowAdOnRequest>();
    const auto requestsAfter = [&](float seconds, bool skipsTimer) {
        // Feeds the pacing by hand without stepping the world, so the time counted is about the
        // seconds asked for.
        for (float passed = 0; passed < seconds; passed += Time().Delta()) pacing.Update();
        pacing.CheckAndShow({.NeedToSkipTimer = skipsTimer});
        return ads.requests;
    };
    // 30 s are too few, and 30 + 31 = 61 s are enough. The last call finds 50 s too few again,
    // although 100 s have passed since the last unskipped ad, so the period lies between 50 and 61
    // s.
    EXPECT_EQ(requestsAfter(30, false), 0);
    EXPECT_EQ(requestsAfter(31, false), 1);
    EXPECT_EQ(requestsAfter(50, true), 2);
    EXPECT_EQ(requestsAfter(50, false), 2) << "the skip began a new period";
}

struct SettingsOffer final : AdditiveBonusShow {
    // Stays empty until the offer has returned, which tells an offer still waiting from one that
    // was refused.
    std::optional<bool> answer;

    SettingsOffer() { _rewardWindow = "Settings"; }
    Task<> Ask() { answer = co_await ShowRewardAd(); }
};

TEST_F(AdOffers, AnOfferWaitsForAnAdOrForItsWindowToGo) {
    auto& offer = Make<SettingsOffer>();
    offer.Start(offer.Ask());
    Step(3);
    Resolve<IWindowRequest>().OpenWindow("End", WindowType::Additive);
    Step(3);
    // Another window on top does not end the offer. When the ad completes, the offer closes its
    // own window and leaves End open.
    EXPECT_EQ(offer.answer, std::nullopt);
    ads.RaiseComplete();
    Step(2);
    EXPECT_EQ(offer.answer, true);
    EXPECT_EQ(Windows(), Ids{"End"});

    offer.Start(offer.Ask());
    Step(3);
    // The pause takes the Settings window away, and without its window the offer gives up with
    // false.
    Level().Pause(true);
    Step(2);
    EXPECT_EQ(offer.answer, false);
}

TEST_F(AdOffers, AnOfferEndsWithTheFlowThatAwaitsItAndTakesItsWindowAlong) {
    auto& offer = Make<SettingsOffer>();
    SceneObject& asker = GetWorld().CreateObject("Asker");
    const TaskHandle asking = offer.Start(offer.Ask(), asker.Token());
    Step(3);
    ASSERT_EQ(Windows(), Ids{"Settings"});
    asking.Cancel();
    // No step lies between the cancel and this check: the window has to close at once, not in a
    // later frame.
    EXPECT_EQ(Windows(), Ids{});
    ads.RaiseComplete();
    Step(2);
    EXPECT_EQ(offer.answer, std::nullopt);

    // A newer offer keeps the window that the one it replaces leaves.
    offer.Start(offer.Ask(), asker.Token());
    Step(3);
    offer.Start(offer.Ask());
    Step(3);
    // The replaced offer has returned false, while the window already belongs to the newer one.
    // The answer turns true when that one gets its ad.
    EXPECT_EQ(offer.answer, false);
    EXPECT_EQ(Windows(), Ids{"Settings"});
    ads.RaiseComplete();
    Step(2);
    EXPECT_EQ(offer.answer, true);
    EXPECT_EQ(Windows(), Ids{});
}

}  // namespace
}  // namespace Cragspire
