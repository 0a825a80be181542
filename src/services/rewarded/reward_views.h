#pragma once

#include "services/rewarded/ad_reward_button.h"

namespace Engine {
class Text;
}

namespace Cragspire::UI {

/// Counts down the cooldown between rewarded ads.
class RewardTimeView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();

    Ref<Text> _text;
    Ref<Text> _richText;
    Ad::IRewardTimer* _rewardTimer = nullptr;
};

/// Shows some objects while a rewarded ad is ready, and others while none is.
class AdLoadingView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void Show(bool isReady) const;

    std::vector<Ref<SceneObject>> _enableTransforms;
    std::vector<Ref<SceneObject>> _disableTransforms;
    Ad::IAd* _ad = nullptr;
};

class AdCompletePlaySound final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<AdRewardButton> _rewardButton;
    SoundClip _sound;
};

}  // namespace Cragspire::UI
