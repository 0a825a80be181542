#pragma once

#include "levels/package/ui/label_formats.h"

namespace MOSSGATE::StrideKit {

/// Shows the retries, the coins, the health, the stars and the clock.
class HUD final : public Component {
public:
    static constexpr float timerRefreshRate = 0.1F;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    void Follow();
    void Refresh();

    std::string retriesFormat = "00";
    std::string coinsFormat = "000";
    std::string healthFormat = "0";
    Ref<Text> retries;
    Ref<Text> coins;
    Ref<Text> health;
    Ref<Text> timer;
    std::vector<Ref<Image>> starsImages;
    float timerStep = 0;
};

}  // namespace MOSSGATE::StrideKit
