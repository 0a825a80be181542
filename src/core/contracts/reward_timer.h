#pragma once

#include "core/game.h"

namespace Cragspire::Ad {

/// The cooldown between rewarded ads.
class IRewardTimer {
public:
    /// The cooldown ended (true) or was restarted (false).
    Event<bool> OnAdAvailable;

    virtual ~IRewardTimer() = default;
    /// Seconds left; zero or less once it is over.
    virtual float CurrentTime() const = 0;
    virtual float MaxTime() const = 0;
    /// Restarts the cooldown.
    virtual void ShowAd() = 0;
    virtual bool CanShow() const = 0;
};

}  // namespace Cragspire::Ad
