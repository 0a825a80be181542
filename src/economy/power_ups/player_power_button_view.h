#pragma once

#include "core/contracts/window_request.h"
#include "economy/power_ups/bonus_view.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::UI {

/// A power-up's button. It stays hidden until a power-up binds it; on a desktop it only shows the key.
class PlayerPowerButtonView final : public Component, public IBonusView {
public:
    void Describe(Fields& fields) override;
    void Construct(IWindowRequest& windowRequest);

    const std::string& BonusItem() const override { return _powerId; }
    ButtonPlatform PlatformToEnable() const override { return _platform; }
    void DeactivateButton() override { SetLook(/*isOn=*/false, /*hasTimer=*/false, /*isPressable=*/true); }
    void SetButtonActive(bool needTimer, bool buttonActive) override {
        SetLook(/*isOn=*/true, needTimer, buttonActive);
    }
    void SetButtonCooldown() { SetLook(/*isOn=*/false, /*hasTimer=*/true, /*isPressable=*/false); }
    void UpdateActiveTimer(int seconds, float fill) override { ShowTimer(seconds, fill); }
    void UpdateCooldownTimer(int seconds, float fill) override { ShowTimer(seconds, fill); }
    void ShowTutor(bool isShown) override;
    void ShowShop() override { _windowRequest->OpenWindow(_shopWindowId, WindowType::Single); }
    void SetActive(bool isShown) override { Object().SetActive(isShown); }

private:
    void SetLook(bool isOn, bool hasTimer, bool isPressable);
    void ShowTimer(int seconds, float fill);

    std::string _powerId;
    ButtonPlatform _platform = ButtonPlatform::Pc;
    std::string _shopWindowId;  ///< Opened while the power-up is not owned.
    Ref<Button> _button;
    Ref<Text> _timerText;
    Ref<Image> _timeImage;
    Ref<SceneObject> _inputTransform;  ///< The key's cap.
    Ref<SceneObject> _outlineTransform;
    Ref<SceneObject> _tutorTransform;
    std::vector<Ref<SceneObject>> _transformsToEnable;  ///< While the power-up is on.
    std::vector<Ref<SceneObject>> _transformsToDisable;
    Ref<IWindowRequest> _windowRequest;
};

}  // namespace Cragspire::UI
