#pragma once

#include "core/contracts/window_request.h"

namespace Cragspire::UI {
class AdRewardButton;
}

namespace Cragspire::Levels::Level_12::Bonus {

/// The bonus window: its rewarded ad, once watched, closes it and starts the bonus. While one runs it offers none.
class RewardBonusWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnBonusClick();

private:
    Ref<UI::AdRewardButton> _bonusButton;
    std::string _windowId;
    WindowType _windowType = WindowType::Additive;
    Ref<IWindowRequest> _windowRequest;
};

}  // namespace Cragspire::Levels::Level_12::Bonus
