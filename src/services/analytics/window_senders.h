#pragma once

// Components that report what the player does with a window.

#include "core/contracts/analytics_logger.h"
#include "engine/ui/button.h"

namespace Cragspire::Analytics {

class OnEnableAnalyticsSender : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { _analyticsLogger->Log(_analyticsKey, _networks); }

private:
    std::string _analyticsKey;
    Networks _networks = Networks::None;
    Ref<IAnalyticsLogger> _analyticsLogger;
};

}  // namespace Cragspire::Analytics

namespace Cragspire {

namespace UI {
class AdRewardButton;
}

/// Reports, as a speed-run's result closes, whether its rewarded ad was watched.
class SpeedrunAnalyticsSender : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _analyticsLogger->Log(_wasRewarded ? _rewardKey : _normalKey, _networks); }

private:
    std::string _rewardKey;
    std::string _normalKey;
    Ref<UI::AdRewardButton> _adReward;
    Analytics::Networks _networks = Analytics::Networks::None;
    Ref<Analytics::IAnalyticsLogger> _analyticsLogger;
    bool _wasRewarded = false;
};

}  // namespace Cragspire

namespace Cragspire::UI {

class SendAnalyticsButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Analytics::IAnalyticsLogger& analyticsLogger);

protected:
    std::string _key;

private:
    Analytics::Networks _networks = Analytics::Networks::None;
    Ref<Button> _button;
};

}  // namespace Cragspire::UI
