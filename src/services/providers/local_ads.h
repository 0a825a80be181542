#pragma once

#include "services/back_ends/ad_back_ends.h"

namespace Cragspire::Services {

/// Serves the game's own house ads in every format.
class LocalAds : public IAdProvider, public Tracked {
public:
    explicit LocalAds(World& world);

    std::string PlatformName() const override { return "house"; }
    Task<> Start() override;
    Task<std::shared_ptr<IFullScreenAd>> Load(AdFormat format, std::string unitId) override;
    std::shared_ptr<IAdView> CreateView(const std::string& unitId, AdViewSize size, AdPosition position) override;

private:
    class FullScreenAd;
    class View;

    /// Holds on to `ad`, whose owner lets go of it as it closes.
    Task<> Play(std::shared_ptr<FullScreenAd> ad, std::function<void()> onReward);

    TaskHandle _playing;
};

}  // namespace Cragspire::Services
