#pragma once

#include "core/game.h"

namespace Cragspire::UI {

enum class ButtonPlatform { Pc, Mobile };

/// A power-up's button on the HUD.
class IBonusView {
public:
    /// The player pressed it.
    Event<> OnBonusActivate;

    virtual ~IBonusView() = default;

    /// The id of its power-up's item.
    virtual const std::string& BonusItem() const = 0;
    virtual ButtonPlatform PlatformToEnable() const = 0;

    /// The idle look.
    virtual void DeactivateButton() = 0;
    /// The active look.
    virtual void SetButtonActive(bool needTimer, bool buttonActive) = 0;
    virtual void UpdateActiveTimer(int seconds, float fill) = 0;
    /// The rest before it can be used again.
    virtual void UpdateCooldownTimer(int seconds, float fill) = 0;
    virtual void ShowTutor(bool isShown) = 0;
    virtual void ShowShop() = 0;
    virtual void SetActive(bool isShown) = 0;
};

}  // namespace Cragspire::UI
