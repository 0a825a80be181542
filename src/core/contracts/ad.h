#pragma once

#include "core/game.h"

namespace Cragspire::Ad {

enum class AdType { Interstitial, Reward };

/// All that the game asks of the ads.
class IAd {
public:
    /// A rewarded ad became ready (true) or was used up (false).
    Event<bool> OnStateChange;
    /// A full-screen ad opened (true) or closed (false).
    Event<bool> OnAdStarted;
    /// An ad ended in any way.
    Event<> OnAdComplete;
    /// Raised right after each `OnAdComplete`.
    Event<> OnAdCompleteCommand;

    virtual ~IAd() = default;

    /// A rewarded ad is ready.
    virtual bool AdEnable() const = 0;
    virtual void SetBanner(bool isActive) = 0;

    void ShowAd(AdType adType, bool needToSkipAdditionalCondition) { Show(adType, needToSkipAdditionalCondition, {}); }
    /// `callback` runs when the reward is earned, if `owner` still lives then.
    void ShowAd(AdType adType, bool needToSkipAdditionalCondition, LifeToken owner, std::function<void()> callback) {
        Show(adType, needToSkipAdditionalCondition, [owner, callback = std::move(callback)] {
            if (callback && owner.IsAlive()) callback();
        });
    }

protected:
    virtual void Show(AdType adType, bool needToSkipAdditionalCondition, std::function<void()> callback) = 0;

    void RaiseComplete() const {
        OnAdComplete.Raise();
        OnAdCompleteCommand.Raise();
    }
};

}  // namespace Cragspire::Ad
