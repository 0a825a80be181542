#pragma once

#include "core/contracts/ad.h"
#include "core/contracts/remote_data.h"
#include "core/contracts/save_load.h"

namespace Cragspire {
class AdNetworkService;
}

namespace Cragspire::Ad {

/// Compares dotted versions by their first differing number. Missing parts are 0, and parts that are no numbers are
/// dropped.
bool IsOlderVersion(std::string_view version, std::string_view other);

/// The game's ads, over the ad network service. It decides whether they run at all, and spares a new player the
/// interstitials for the first minutes.
class NetworkAds : public IAd, public Scene::ILoadCondition, public Tracked {
public:
    void Construct(Save::ISaveLoad& saveLoad, Services::IRemoteData& remoteConfig);

    bool IsInit() const override { return _areAdsStarted || _isAvailable; }
    void Init() override;
    bool IsWaitingForPlayer() const override;

    bool AdEnable() const override { return _adEnable; }
    void SetBanner(bool isActive) override;

protected:
    void Show(AdType adType, bool needToSkipAdditionalCondition, std::function<void()> callback) override;

private:
    Task<> StartUp();
    Task<> LimitTheWait();
    void GoOnWithoutAds();
    bool CheckAdStatus();
    void IncreaseSessionCount() const;
    void InitLocal();
    void SetAdEnable(bool isEnabled);
    bool CanShowInterAd() const;

    Save::ISaveLoad* _saveLoad = nullptr;
    Services::IRemoteData* _remoteConfig = nullptr;
    Ref<AdNetworkService> _service;  ///< Set once the ads have started.
    TaskHandle _startUp;
    /// Kept after the ad closes, since the reward may come later.
    std::function<void()> _currentCallback;
    bool _areAdsStarted = false;
    bool _isAvailable = false;  ///< The boot was told to go on although the ads have not started.
    bool _adEnable = false;
    bool _isInterSessionLogicEnabled = true;
};

}  // namespace Cragspire::Ad
