#pragma once

#include "core/contracts/save_load.h"
#include "economy/items/ownership_condition.h"
#include "economy/time/countdown.h"

namespace Engine {
class Text;
}

namespace Cragspire::Items {

/// Shows an offer from the moment its condition holds until it is taken or its minutes have run out.
/// Either way its item ends up bought, so that item must be a marker that grants nothing.
class LimitedOfferEnabler final : public Component {
public:
    static constexpr std::string_view CHECK_TIME_KEY = "CheckTimeSaveKey";

    Event<float> OnTimeUpdated;  ///< With the seconds left.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    /// Seconds left.
    float Timer() const { return _timeInMinutes * 60 - _timer; }

private:
    void BeginIfDue();
    void RunOut();
    void End();
    void Save() const;

    OwnershipCondition _condition;
    Ref<SceneObject> _objToEnable;
    Ref<ShopItem> _itemToBuy;
    std::string _timerKey;
    float _timeInMinutes = 20;
    Save::ISaveLoad* _saveLoad = nullptr;
    float _timer = 0;  ///< Seconds that it has been on offer.
    bool _isTimer = false;
    bool _wasOverAtStart = false;
    BackgroundStopwatch _background;
};

}  // namespace Cragspire::Items

namespace Cragspire {

/// Marks an object as part of the offer with that timer.
class LimitedOfferObjectEnabler final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    std::string _timerKey;
};

}  // namespace Cragspire

namespace Cragspire::UI {

/// Prints an offer's minutes and seconds.
class OfferTimeTextView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Show(float seconds);

    Ref<Items::LimitedOfferEnabler> _offerEnabler;
    Ref<Text> _text;
};

}  // namespace Cragspire::UI
