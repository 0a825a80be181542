/*
 * Brings the ads up in a fixed order and then keeps them stocked. `StartProvider` gathers consent,
 * starts the provider and launches the loads; each load task retries until it has an ad, hooks up
 * that ad's events and announces it. When a full-screen ad closes or fails to show, its handler
 * starts the load task for the next one. Banner and MREC views are made on first demand instead
 * and then shown or hidden. Payments from both kinds pass through `ReportPayments`, and
 * `_canShowAppOpen` is the state that keeps app open ads from following other ads.
 */
#include "services/ads/ad_network_service.h"

#include "engine/content/fields.h"
#include "services/consent/ad_consent.h"
#include "services/store/attribution_callbacks.h"
#include "services/store/main_thread.h"

namespace Cragspire {
namespace {

using Services::AdFormat;
using Services::AdValue;
using Services::IAdProvider;
using Services::ProviderError;

// Waits grow as 2, 4, 8, 16, 32 and then stay at 64 seconds.
constexpr int LongestBackOff = 6;  ///< As a power of two seconds.

void LogAdService(std::string_view text) {
    Log::Info("[AdNetworkService] {}", text);
}

// A failed lookup still yields a name, the platform's, so a payment is reported either way.
// `logFailure` changes only the logging.
std::string NetworkOf(const Services::IAdUnit& ad, bool logFailure) {
    try {
        return ad.Response().value_or(Services::AdResponse()).adapter;
    } catch (const ProviderError& error) {
        if (logFailure) Log::Error("[AdNetworkService] : Can not get response info. Error: {}", error.what());
        return Shared<IAdProvider>().PlatformName();
    }
}

std::string ResponseTextOf(const Services::IAdUnit& ad) {
    try {
        return ad.Response().value_or(Services::AdResponse()).text;
    } catch (const ProviderError&) {
        return {};
    }
}

}  // namespace

void AdNetworkService::AdUnitSet::Describe(Fields& fields) {
    fields("rewarded", rewarded);
    fields("banner", banner);
    fields("mrec", mrec);
    fields("appOpen", appOpen);
}

void AdNetworkService::Describe(Fields& fields) {
    fields("androidIds", androidIds);
    fields("interstitialCooldown", interstitialCooldown);
}

// Only the addresses are kept, so both objects must outlive this service. `StartProvider`
// tolerates a late call here, because it waits for `_remoteTestData` to be set.
void AdNetworkService::Construct(Analytics::IAnalyticsLogger& analyticsLogger,
                                 Services::InterstitialIdTestData& remoteTestData) {
    _analyticsLogger = &analyticsLogger;
    _remoteTestData = &remoteTestData;
}

void AdNetworkService::OnDestroy() {
    _interstitialAd = _rewardedAd = _appOpenAd = nullptr;
    _bannerView = _mrecView = nullptr;
}

Task<> AdNetworkService::StartProvider() {
    // Whatever the answer: the provider itself knows which ads it may then show.
    const std::string consentError = co_await Object().Get<AdConsent>().GatherConsent();
    if (!consentError.empty()) Log::Warning("[AdConsent] {}", consentError);
    try {
        co_await Shared<IAdProvider>().Start();
    } catch (const ProviderError& error) {
        Log::Warning("[AdNetworkService] The provider did not start: {}", error.what());
        // `_isInitialized` stays false on this path and nothing is loaded. `NetworkAds::StartUp`
        // then keeps waiting, and its time limit is what lets the boot go on.
        co_return;
    }

    LogAdService("Initialized");
    // Both loads run side by side with this task. A load does not finish until it succeeds, so
    // awaiting one here would hold up the flag below and the interstitial.
    Start(LoadRewarded());
    Start(LoadAppOpenAd());
    _isInitialized = true;

    // The interstitial's unit id arrives with the remote data, so its first load has to wait for
    // it. `Initialized` is already true by then and says nothing about interstitials.
    co_await WaitUntil([this] { return _remoteTestData && _remoteTestData->IsInit(); });
    LogAdService("Interstitial ID is : " + _remoteTestData->TestId());
    co_await LoadInterstitial();
}

// Asking for the interstitial id needs `_remoteTestData`, which is why that load starts only after
// the wait in `StartProvider`. Any format other than interstitial and rewarded gets the app open
// id, so the view formats must not come through here; they read `androidIds` directly.
std::string AdNetworkService::UnitIdOf(AdFormat format) const {
    if (format == AdFormat::Interstitial) return _remoteTestData->TestId();
    return format == AdFormat::Rewarded ? androidIds.rewarded : androidIds.appOpen;
}

// Ends only with a loaded ad, or with an exception other than `ProviderError`. The unit id is
// asked for again on each try, so a changed remote id is picked up by the next one.
Task<AdNetworkService::FullScreenAd> AdNetworkService::LoadWithRetries(AdFormat format, std::string failureText) {
    for (int backOff = 1;; backOff = std::min(backOff + 1, LongestBackOff)) {
        try {
            co_return co_await Shared<IAdProvider>().Load(format, UnitIdOf(format));
        } catch (const ProviderError& error) {
            Log::Warning("{}{}", failureText, error.what());
        }
        // C++ allows no `co_await` inside a catch handler, so the wait stands after it. It is
        // reached only when the try has failed, since success returns.
        co_await Delay(static_cast<float>(1 << backOff));
    }
}

Task<> AdNetworkService::LoadInterstitial() {
    _interstitialAd =
        co_await LoadWithRetries(AdFormat::Interstitial, "[AdNetworkService] Interstitial failed to load: ");
    LogAdService("Interstitial loaded");

    Services::IFullScreenAd& ad = *_interstitialAd;
    ad.OnOpened.Subscribe(this, [this] {
        // Lowered when the ad opens, not in `ShowInterstitial`. An interstitial that never opens
        // therefore leaves the flag as it was, and `OnFailedToShow` has nothing to restore.
        _canShowAppOpen = false;
        OnInterstitialShow.Raise();
    });
    ad.OnClosed.Subscribe(this, [this] {
        LogAdService("Interstitial closed");
        _canShowAppOpen = true;
        // The cooldown counts from closing, not from opening: an ad closed at 100 seconds with a
        // cooldown of 45 allows the next from 145. A failed show sets no cooldown.
        _nextInterstitialTime = Time().Real() + interstitialCooldown;
        _interstitialAd = nullptr;
        OnInterstitialClosed.Raise();
        Start(LoadInterstitial());
    });
    ad.OnFailedToShow.Subscribe(this, [this](const std::string& error) {
        Log::Error("[AdNetworkService] Interstitial show failed: {}", error);
        _interstitialAd = nullptr;
        Start(LoadInterstitial());
    });
    ad.OnPaid.Subscribe(this, [](const AdValue&) { LogAdService("Interstitial paid"); });
    ReportPayments(ad, "interstitial", UnitIdOf(AdFormat::Interstitial));
    // Raised last, when the handlers above are in place, so a listener may show the ad at once
    // without losing its events.
    OnInterstitialLoaded.Raise();
}

Task<> AdNetworkService::LoadRewarded() {
    _rewardedAd = co_await LoadWithRetries(AdFormat::Rewarded, "[AdNetworkService] Rewarded failed to load: ");
    LogAdService("Rewarded loaded");

    Services::IFullScreenAd& ad = *_rewardedAd;
    ad.OnOpened.Subscribe(this, [this] { OnRewardedShow.Raise(); });
    ad.OnClicked.Subscribe(this, [this] { OnRewardedClick.Raise(); });
    // The reward does not depend on this handler; it has its own path through
    // `EarnRewardWhenFocused` and may arrive before or after the closing.
    ad.OnClosed.Subscribe(this, [this] {
        LogAdService("Rewarded closed");
        _canShowAppOpen = true;
        _rewardedAd = nullptr;
        // Raised before the next load starts. `NetworkAds` answers it by marking rewarded ads as
        // unavailable, and the later `OnRewardedLoaded` must come after that to mark them
        // available again.
        OnRewardedClosed.Raise();
        Start(LoadRewarded());
    });
    ad.OnFailedToShow.Subscribe(this, [this](const std::string& error) {
        Log::Error("[AdNetworkService] Rewarded show failed: {}", error);
        // `ShowRewarded` lowers the flag before the ad opens, so a failed show has to raise it
        // again, or app open ads would stay blocked.
        _canShowAppOpen = true;
        _rewardedAd = nullptr;
        Start(LoadRewarded());
    });
    ad.OnPaid.Subscribe(this, [](const AdValue&) { LogAdService("Rewarded paid"); });
    ReportPayments(ad, "rewarded", androidIds.rewarded);
    OnRewardedLoaded.Raise();
}

Task<> AdNetworkService::LoadAppOpenAd() {
    // Clearing the old ad first makes `IsAppOpenLoaded` answer false for as long as the load
    // takes. The handlers below rely on this and only start the task again.
    _appOpenAd = nullptr;
    Log::Info("Loading the app open ad.");
    _appOpenAd = co_await LoadWithRetries(AdFormat::AppOpen, "app open ad failed to load an ad with error : ");

    Services::IFullScreenAd& ad = *_appOpenAd;
    Log::Info("App open ad loaded with response : {}", ResponseTextOf(ad));
    ad.OnImpression.Subscribe(this, [] { Log::Info("App open ad recorded an impression."); });
    ad.OnClicked.Subscribe(this, [] { Log::Info("App open ad was clicked."); });
    ad.OnOpened.Subscribe(this, [] { Log::Info("App open ad full screen content opened."); });
    ad.OnClosed.Subscribe(this, [this] {
        Log::Info("App open ad full screen content closed.");
        Start(LoadAppOpenAd());
    });
    ad.OnFailedToShow.Subscribe(this, [this](const std::string& error) {
        Log::Warning("App open ad failed to open full screen content with error : {}", error);
        Start(LoadAppOpenAd());
    });
    ad.OnPaid.Subscribe(
        this, [](const AdValue& value) { Log::Info("App open ad paid {} {}.", value.micros, value.currency); });
    ReportPayments(ad, "app open", androidIds.appOpen);
    OnAppOpenLoaded.Raise();
}

// `_nextInterstitialTime` starts at 0, so the first interstitial has no cooldown to wait for.
bool AdNetworkService::CanShowInterstitial() const {
    return _interstitialAd && _interstitialAd->CanShow() && Time().Real() >= _nextInterstitialTime;
}

void AdNetworkService::ShowInterstitial() {
    if (CanShowInterstitial()) _interstitialAd->Show({});
}

void AdNetworkService::ShowRewarded() {
    if (!CanShowRewarded()) return;
    // Lowered before the call, because showing the ad can itself take the game out of the
    // foreground, and the return would otherwise bring an app open ad.
    _canShowAppOpen = false;
    // The reward is handed to the main thread before any game code runs. The service may be
    // destroyed before the posted work gets its turn, hence the check of `self` there.
    _rewardedAd->Show([self = Ref(this)] {
        MainThread::Post([self] {
            if (self) self->Start(self->EarnRewardWhenFocused());
        });
    });
}

Task<> AdNetworkService::EarnRewardWhenFocused() {
    LogAdService("Reward earned");
    // The reward can be earned while the ad still covers the game. Listeners hear of it only once
    // the game has focus again.
    co_await WaitUntil([] { return World::Current().HasFocus(); });
    LogAdService("wait complete");
    LogAdService("Earn reward");
    OnUserEarnedReward.Raise();
    _canShowAppOpen = true;
}

void AdNetworkService::ShowAppOpenAd() {
    // A loaded ad that is held back by `_canShowAppOpen` ends in the same warning as a missing
    // one.
    if (_appOpenAd && _appOpenAd->CanShow() && _canShowAppOpen) {
        Log::Info("Showing app open ad.");
        _appOpenAd->Show({});
    } else {
        Log::Warning("App open ad is not ready yet.");
    }
}

void AdNetworkService::ShowBanner(AdPosition position) {
    if (androidIds.banner.empty()) return;
    // The view is made and loaded once. Later calls only make it visible again, and their
    // `position` has no effect. A failed load is logged and the view is kept.
    if (!_bannerView) {
        _bannerView = Shared<IAdProvider>().CreateView(androidIds.banner, Services::AdViewSize::Banner, position);
        LogAdService("BannerView created");
        _bannerView->OnLoaded.Subscribe(this, [] { LogAdService("Banner loaded"); });
        _bannerView->OnLoadFailed.Subscribe(
            this, [](const std::string& error) { Log::Warning("[AdNetworkService] Banner load failed: {}", error); });
        ReportPayments(*_bannerView, "banner", androidIds.banner);
        _bannerView->Load();
    }
    _bannerView->SetVisible(true);
}

void AdNetworkService::HideBanner() {
    if (_bannerView) _bannerView->SetVisible(false);
}

void AdNetworkService::ShowMREC(AdPosition position) {
    if (androidIds.mrec.empty()) return;
    if (!_mrecView) {
        // The local copy keeps the view alive if `OnLoadFailed` clears `_mrecView` while `Load` is
        // still running. After a failure the next call makes a new view, unlike with the banner.
        const AdView view = _mrecView =
            Shared<IAdProvider>().CreateView(androidIds.mrec, Services::AdViewSize::MediumRectangle, position);
        LogAdService("MREC created");
        view->OnLoaded.Subscribe(this, [] { LogAdService("MREC loaded"); });
        view->OnLoadFailed.Subscribe(this, [this](const std::string& error) {
            Log::Error("[AdNetworkService] MREC load failed: {}", error);
            _mrecView = nullptr;
        });
        ReportPayments(*view, "mrec", androidIds.mrec);
        view->Load();
    }
    // Checked again because a load that fails at once has already cleared the member.
    if (_mrecView) _mrecView->SetVisible(true);
}

void AdNetworkService::HideMREC() {
    if (_mrecView) _mrecView->SetVisible(false);
}

// `format` is more than a label: "banner" turns on failure logging here, and the analytics pick
// the kind of ad by this text.
void AdNetworkService::ReportPayments(Services::IAdUnit& ad, const std::string& format, const std::string& unitId) {
    // The strings are captured by copy because callers pass temporaries, which are gone when a
    // payment comes. The ad is captured by reference, since the handler hangs on that ad's own
    // event.
    ad.OnPaid.Subscribe(this, [this, &ad, format, unitId](const AdValue& value) {
        const PaidInfo paid{format, unitId, NetworkOf(ad, format == "banner"),
                            value.currency.empty() ? "USD" : value.currency, static_cast<double>(value.micros) / 1e6};
        OnAdPaid.Raise(paid);
        AttributionCallbacks::LogAdRevenue(paid.Network, unitId, format, paid.Currency, paid.Revenue);
        _analyticsLogger->LogRevenue(
            {Shared<IAdProvider>().PlatformName(), format, paid.Network, paid.Currency, paid.Revenue, unitId});
    });
}

}  // namespace Cragspire
