#pragma once

#include "core/contracts/reward_request.h"
#include "core/contracts/window_request.h"
#include "economy/item_views/shop_item_follower.h"

namespace Cragspire::UI {

/// Plays a sound whenever an item is granted.
class OnBuySoundPlayerBase : public Items::ShopItemFollower {
public:
    void Describe(Fields& fields) override;

protected:
    /// Follows `_shopItemId`, in place of any earlier item, until disabled.
    void Init();

private:
    SoundClip _buyClip;
};

class OnBuySoundPlayer final : public OnBuySoundPlayerBase {
public:
    void OnEnable() override { Init(); }
};

/// Shows the reward window whenever an item is granted.
class OnBuyRewardRequest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::string _shopItemId;
    IRewardRequest* _rewardWindow = nullptr;
};

/// Opens or closes a window when an item is granted. For an item that is owned already it does nothing.
class OpenCloseWindowOnBuy final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void OnBuy() const;

    std::string _shopItemId;
    std::string _windowId;
    bool _openClose = false;  ///< True closes.
    WindowType _windowType = WindowType::Single;
    IWindowRequest* _windowRequest = nullptr;
};

}  // namespace Cragspire::UI
