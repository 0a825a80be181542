#pragma once

#include "core/contracts/ad.h"

namespace Cragspire::Ad {

/// Completes every ad at once, and only logs it. Its banner is a red placeholder.
class MockAd : public IAd {
public:
    bool AdEnable() const override { return true; }
    void SetBanner(bool isActive) override;

protected:
    void Show(AdType adType, bool needToSkipAdditionalCondition, std::function<void()> callback) override;

private:
    Ref<SceneObject> _banner;
    bool _wasBannerMade = false;  ///< Once it is destroyed the game is ending, and no other is made.
};

}  // namespace Cragspire::Ad
