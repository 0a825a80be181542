#pragma once

#include "core/game.h"

namespace Cragspire::Levels {

/// A level's request for an interstitial.
struct AdParameters {
    bool NeedToSkipTimer = false;  ///< Even if the pacing period has not run out.
    bool NeedToSkipAdditionalCondition = false;
};

struct PrizeAmounts {
    int Coins = 0;
    int Gems = 0;
};

/// The level's manager, as the rest of its scene sees it. Each level has exactly one.
class IGameState {
public:
    /// Raised whenever the state is set, changed or not.
    Event<bool> OnPauseChanged;
    /// The player is back at the last save point and play goes on.
    Event<> OnRestarted;
    Event<AdParameters> OnAdRequest;
    Event<bool> OnInputCaptured;

    virtual ~IGameState() = default;

    /// Leaving for the menu is preceded by an interstitial.
    virtual bool NeedToShowAd() const = 0;
    /// The game-over window hides its rewarded bonus.
    virtual bool IsBonusDisabled() const = 0;
    virtual bool IsPaused() const = 0;
    /// The prize has been taken.
    virtual bool IsGameEnd() const = 0;
    /// What the standard win grants.
    virtual PrizeAmounts PrizeCurrency() const = 0;
    /// The id of the level's own shop item, if it has one.
    virtual std::string LevelItem() const { return {}; }

    virtual void Restart() = 0;
    /// After the win: closes every window and lets the player move on.
    virtual void StayOnLevel() = 0;
    virtual void Pause(bool needToPause) = 0;
    /// Freezes or frees the controls and the HUD without the pause window.
    virtual void CaptureInput(bool isCaptured) = 0;
    virtual void ActivateAdBonus() = 0;
    virtual void Win(bool isReward) = 0;
};

}  // namespace Cragspire::Levels
