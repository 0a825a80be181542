#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/extensions/singleton.h"
#include "core/remote_config/remote_config.h"
#include "services/back_ends/ad_back_ends.h"

namespace Cragspire {

/// Drives the ad provider: keeps one ad of each full-screen format loaded, shows them, and reports what they pay.
/// The game reaches it through `NetworkAds`.
class AdNetworkService : public Hurdleland::Tools::Singleton<AdNetworkService> {
public:
    using AdPosition = Services::AdPosition;

    struct PaidInfo {
        std::string Format;
        std::string AdUnitId;
        std::string Network;
        std::string Currency;
        double Revenue = 0;  ///< In units of the currency.
    };

    Event<> OnInterstitialLoaded;
    Event<> OnInterstitialShow;
    Event<> OnInterstitialClosed;
    Event<> OnRewardedLoaded;
    Event<> OnRewardedShow;
    Event<> OnRewardedClick;
    Event<> OnRewardedClosed;
    Event<> OnUserEarnedReward;
    Event<> OnAppOpenLoaded;
    Event<const PaidInfo&> OnAdPaid;

    void Describe(Fields& fields) override;
    void Construct(Analytics::IAnalyticsLogger& analyticsLogger, Services::InterstitialIdTestData& remoteTestData);
    void OnStart() override { Start(StartProvider()); }
    void OnDestroy() override;

    /// The provider has started, and the first loads are under way.
    bool Initialized() const { return _isInitialized; }

    bool CanShowInterstitial() const;
    void ShowInterstitial();
    bool CanShowRewarded() const { return _rewardedAd && _rewardedAd->CanShow(); }
    void ShowRewarded();
    bool IsAppOpenLoaded() const { return _appOpenAd != nullptr; }
    void ShowAppOpenAd();

    /// A view stays where it was first shown.
    void ShowBanner(AdPosition position);
    void HideBanner();
    void ShowMREC(AdPosition position);
    void HideMREC();

private:
    using FullScreenAd = std::shared_ptr<Services::IFullScreenAd>;
    using AdView = std::shared_ptr<Services::IAdView>;

    /// The interstitial's id is a remote value.
    struct AdUnitSet {
        std::string rewarded;
        std::string banner;
        std::string mrec;
        std::string appOpen;

        void Describe(Fields& fields);
    };

    Task<> StartProvider();
    Task<FullScreenAd> LoadWithRetries(Services::AdFormat format, std::string failureText);
    std::string UnitIdOf(Services::AdFormat format) const;
    Task<> LoadInterstitial();
    Task<> LoadRewarded();
    Task<> LoadAppOpenAd();
    Task<> EarnRewardWhenFocused();
    void ReportPayments(Services::IAdUnit& ad, const std::string& format, const std::string& unitId);

    AdUnitSet androidIds;
    float interstitialCooldown = 45;  ///< Seconds of real time after an interstitial closes.

    Analytics::IAnalyticsLogger* _analyticsLogger = nullptr;
    Services::InterstitialIdTestData* _remoteTestData = nullptr;
    FullScreenAd _interstitialAd;
    FullScreenAd _rewardedAd;
    FullScreenAd _appOpenAd;
    AdView _bannerView;
    AdView _mrecView;
    double _nextInterstitialTime = 0;
    bool _isInitialized = false;
    bool _canShowAppOpen = true;  ///< Down while another ad is up, so that the return from it brings no second one.
};

}  // namespace Cragspire
