#pragma once

#include "core/contracts/wallet.h"
#include "special_levels/common/special_level_manager.h"

namespace Cragspire::Levels::VenomLolipop {

/// The level of the lollipop tables, which never ends: each duel that the player wins is paid, and play goes on.
class VenomLolipopLevelManager final : public SpecialLevelManager {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    PrizeAmounts PrizeCurrency() const override { return {_winCoinsCount, 0}; }
    void ActivateAdBonus() override { _windowRequest->CloseAllWindows(); }
    void Win(bool isReward) override;

    /// Stops play as a prize does, but with no sound and no window.
    void OnPrizeGet();

private:
    void SetCursor(bool isActive) const override;

    int _winCoinsCount = 0;
    int _winDoubleCoinsCount = 0;  ///< For a claim with an ad.
    IWallet* _wallet = nullptr;
};

}  // namespace Cragspire::Levels::VenomLolipop
