#pragma once

#include "core/contracts/save_load.h"
#include "economy/shop/buy_button.h"
#include "engine/base/date_time.h"

namespace Engine {
class Text;
}

namespace Cragspire {

/// A sale: points a buy button at a cheaper item for some minutes of real time from when it is first seen.
/// That item must be a bundle that holds the normal one.
class BuyButtonTimer final : public Component {
public:
    static constexpr const char* START_TIME = "_Start_Time";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    void SetSale(bool isOn);
    void ShowTime(double secondsLeft) const;

    std::string _normalItemId;
    std::string _saleItemId;
    float _timeInMinutes = 30;
    Ref<Text> _timerText;
    Ref<Shop::BuyButton> _buyButton;
    Ref<SceneObject> _timerTransform;
    Ref<SceneObject> _normalTransform;
    Ref<SceneObject> _saleTransform;
    std::string _daysKeyLocale;
    std::string _hoursKeyLocale;
    std::string _minutesKeyLocale;
    std::string _secondsKeyLocale;
    Save::ISaveLoad* _saveLoad = nullptr;
    DateTime _startTime;
    bool _isTimer = false;
};

}  // namespace Cragspire
