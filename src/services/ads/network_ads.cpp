/*
 * Connects the game's ad requests to `AdNetworkService` and decides when the boot may go on.
 * `Init` runs two tasks side by side: `StartUp` waits for the service and the remote config and
 * then turns the ads on or leaves them off, while `LimitTheWait` releases the boot if that takes
 * too long. Once `InitLocal` has set `_service`, the service's events drive the availability flag,
 * the completion signal and the reward callback.
 */
#include "services/ads/network_ads.h"

#include <charconv>
#include <ranges>

#include "core/remote_config/service_settings.h"
#include "engine/platform/application.h"
#include "services/ads/ad_network_service.h"
#include "services/consent/age_gate.h"

namespace Cragspire::Ad {
namespace {

constexpr std::string_view SessionCountSaveKey = "AdSessionCount";
// The count stops here, since `CanShowInterAd` only needs to tell 1 from the rest; later sessions
// write no save.
constexpr int MostSessionsCounted = 3;
constexpr double FirstSessionHold = 5 * DateTime::Minute;  ///< Of game time.

std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const auto part : std::views::split(text, '.')) {
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // A part counts only if all of it is a number that fits an int, so "1.2b.3" gives {1, 3}.
        if (error == std::errc() && end == part.data() + part.size()) parts.push_back(number);
    }
    return parts;
}

}  // namespace

bool IsOlderVersion(std::string_view version, std::string_view other) {
    std::vector<int> parts = ParseVersion(version);
    std::vector<int> otherParts = ParseVersion(other);
    // Both lists get the same length, filled up with zeros. "1.2" against "1.2.1" compares {1, 2,
    // 0} with {1, 2, 1} and is older, while "1.2" and "1.2.0" are equal. Parts compare as numbers,
    // so 1.10 is newer than 1.9.
    parts.resize(std::max(parts.size(), otherParts.size()));
    otherParts.resize(parts.size());
    return parts < otherParts;
}

void NetworkAds::Construct(Save::ISaveLoad& saveLoad, Services::IRemoteData& remoteConfig) {
    _saveLoad = &saveLoad;
    _remoteConfig = &remoteConfig;
}

void NetworkAds::Init() {
    // A repeated call must not start a second `StartUp`, which would count the session twice and
    // subscribe the handlers twice.
    if (IsInit() || _startUp.IsRunning()) return;
    _startUp = StartTask(this, StartUp());
    StartTask(this, LimitTheWait());
}

bool NetworkAds::IsWaitingForPlayer() const {
    return AgeGatePopup::IsOpen() || Shared<Services::IConsentProvider>().IsFormOpen();
}

Task<> NetworkAds::StartUp() {
    const Ref<AdNetworkService> service = AdNetworkService::instance();
    // If the provider fails to start, this wait does not end, and the boot depends on
    // `LimitTheWait`.
    co_await WaitUntil([service] { return service && service->Initialized() && !AgeGatePopup::IsOpen(); });
    // Counted before any ad can be shown, so during the first session the saved count already
    // reads 1, the value that `CanShowInterAd` looks for.
    IncreaseSessionCount();

    // Offline and without a config there is nothing to expect soon, so the boot is released at
    // once. The task still goes on, and ads begin if the config arrives later.
    if (!_remoteConfig->IsInit() && !Shared<Services::IReachability>().IsOnline()) GoOnWithoutAds();
    co_await WaitUntil([this] { return _remoteConfig->IsInit(); });
    if (CheckAdStatus()) {
        InitLocal();
    } else {
        GoOnWithoutAds();
    }
}

/// The start-up goes on behind the menu, and the ads begin whenever it gets through.
Task<> NetworkAds::LimitTheWait() {
    for (float waited = 0; !IsInit(); co_await NextFrame()) {
        // Time that the player spends on the age or consent prompts does not count towards the
        // limit.
        if (!IsWaitingForPlayer()) waited += Time().UnscaledDelta();
        if (waited >= Services::ServiceSettings::Get().adStartLimit) GoOnWithoutAds();
    }
}

// Releases the boot and nothing more: `_service` stays as it is, and `InitLocal` may still follow.
// `OnObjectInit` can therefore be raised more than once.
void NetworkAds::GoOnWithoutAds() {
    _isAvailable = true;
    OnObjectInit.Raise();
}

/// "AdEnabled" speaks only for the remote "Version" and newer ones.
bool NetworkAds::CheckAdStatus() {
    _isInterSessionLogicEnabled = _remoteConfig->GetData("InterEnabled", true);
    const auto remoteVersion = _remoteConfig->GetData<std::optional<std::string>>("Version", "");
    const std::string& version = Shared<Application>().version;
    Log::Warning("current version: {}, available version: {}", version, remoteVersion.value_or(""));
    // True means that ads run. With a remote version of 2.0, a 1.9 build has ads whatever
    // "AdEnabled" says, while 2.0 and 2.1 obey it. No remote version at all also means ads; an
    // empty one is older than nothing, so "AdEnabled" decides.
    return !remoteVersion || IsOlderVersion(version, *remoteVersion) || _remoteConfig->GetData("AdEnabled", true);
}

void NetworkAds::IncreaseSessionCount() const {
    const int count = _saveLoad->Load<int>(SessionCountSaveKey);
    if (count >= MostSessionsCounted) return;
    _saveLoad->Save(SessionCountSaveKey, count + 1);
    _saveLoad->Push();
}

// Runs at most once, at the end of `StartUp`. Until then `_service` is unset and `Show` does
// nothing.
void NetworkAds::InitLocal() {
    _service = AdNetworkService::instance();
    _service->OnInterstitialShow.Subscribe(this, [this] { OnAdStarted.Raise(true); });
    _service->OnRewardedShow.Subscribe(this, [this] { OnAdStarted.Raise(true); });
    _service->OnInterstitialClosed.Subscribe(this, [this] {
        OnAdStarted.Raise(false);
        RaiseComplete();
    });
    _service->OnRewardedClosed.Subscribe(this, [this] {
        OnAdStarted.Raise(false);
        SetAdEnable(false);
        RaiseComplete();
    });
    _service->OnUserEarnedReward.Subscribe(this, [this] {
        Log::Info("[NetworkAds] Reward received");
        // The callback is taken out before it runs, so one reward cannot pay twice, and a callback
        // that asks for another ad can store a new one.
        if (const std::function<void()> callback = std::exchange(_currentCallback, nullptr)) callback();
        RaiseComplete();
    });
    _service->OnRewardedLoaded.Subscribe(this, [this] { SetAdEnable(true); });
    Shared<Services::IAdProvider>().OnAppStateChanged.Subscribe(this, [this](bool isForeground) {
        Log::Info("App State changed to : {}", isForeground ? "Foreground" : "Background");
        if (isForeground && _service && _service->IsAppOpenLoaded()) _service->ShowAppOpenAd();
    });

    _areAdsStarted = true;
    if (_service->CanShowRewarded()) SetAdEnable(true);  // It loaded while the prompts were up.
    OnObjectInit.Raise();
    Log::Info("[NetworkAds] AdNetworkService initialized");
}

void NetworkAds::SetAdEnable(bool isEnabled) {
    _adEnable = isEnabled;
    OnStateChange.Raise(isEnabled);
}

void NetworkAds::SetBanner(bool isActive) {
    AdNetworkService* service = AdNetworkService::instance();
    if (!service) return;
    if (isActive) {
        service->ShowBanner(Services::AdPosition::Bottom);
    } else {
        service->HideBanner();
    }
}

void NetworkAds::Show(AdType adType, bool needToSkipAdditionalCondition, std::function<void()> callback) {
    if (!_service) return;
    if (adType == AdType::Reward) {
        if (!_service->CanShowRewarded()) return Log::Info("Reward not active");
        // Stored only when an ad can be shown, so a refused request does not replace a callback
        // whose reward is still on its way.
        _currentCallback = std::move(callback);
        _service->ShowRewarded();
    } else {
        if (!_service->CanShowInterstitial()) return Log::Info("Interstitial not active");
        // `needToSkipAdditionalCondition` lifts only the first-session rule. The service's own
        // cooldown has already been checked and holds either way.
        if (needToSkipAdditionalCondition || CanShowInterAd()) _service->ShowInterstitial();
    }
}

bool NetworkAds::CanShowInterAd() const {
    // In the first session, with a count of 1, interstitials wait until five minutes of game time
    // have passed. With a count of 2, or with the remote switch off, they may show from the start.
    return !_isInterSessionLogicEnabled || _saveLoad->Load<int>(SessionCountSaveKey) != 1 ||
           Time().Now() >= FirstSessionHold;
}

}  // namespace Cragspire::Ad
