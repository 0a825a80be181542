#pragma once

// The ad network and its consent service, each reached as `Shared<I...>()`.

#include "core/remote_config/app_platform.h"

namespace Cragspire::Services {

enum class AdFormat { Interstitial, Rewarded, AppOpen };
enum class AdViewSize { Banner, MediumRectangle };
enum class AdPosition { Top, Bottom, BottomRight };

struct AdValue {
    int64_t micros = 0;
    std::string currency;
};

struct AdResponse {
    std::string adapter;
    std::string text;
};

/// A loaded ad. Letting go of it destroys it, which is safe inside its own events.
class IAdUnit {
public:
    Event<const AdValue&> OnPaid;

    virtual ~IAdUnit() = default;
    /// May throw a `ProviderError`.
    virtual std::optional<AdResponse> Response() const = 0;
};

/// Can be shown once.
class IFullScreenAd : public IAdUnit {
public:
    Event<> OnOpened;
    Event<> OnClosed;
    Event<const std::string&> OnFailedToShow;
    Event<> OnClicked;
    Event<> OnImpression;

    virtual bool CanShow() const = 0;
    /// `onReward` may be called on any thread, before or after the ad has closed.
    virtual void Show(std::function<void()> onReward) = 0;
};

/// An ad at the screen's edge.
class IAdView : public IAdUnit {
public:
    Event<> OnLoaded;
    Event<const std::string&> OnLoadFailed;

    virtual void Load() = 0;
    virtual void SetVisible(bool isVisible) = 0;
};

class IAdProvider {
public:
    /// True on coming back to the foreground.
    Event<bool> OnAppStateChanged;

    virtual ~IAdProvider() = default;
    /// In small letters.
    virtual std::string PlatformName() const = 0;
    virtual Task<> Start() = 0;
    virtual Task<std::shared_ptr<IFullScreenAd>> Load(AdFormat format, std::string unitId) = 0;
    virtual std::shared_ptr<IAdView> CreateView(const std::string& unitId, AdViewSize size, AdPosition position) = 0;
};

/// Asks for the player's consent, and stores the answer.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;
    virtual bool CanRequestAds() const = 0;
    virtual Task<> RequestUpdate() = 0;
    virtual bool IsConsentRequired() const = 0;
    /// The form stays until it is answered, even if the task is cancelled.
    virtual Task<> ShowFormIfRequired() = 0;
    virtual bool IsFormOpen() const = 0;
    virtual void Reset() = 0;
};

}  // namespace Cragspire::Services
