#pragma once

#include "core/contracts/rate_us_request.h"
#include "engine/ui/button.h"
#include "services/rate_us/rate_us.h"

namespace Feedback::RateUs {

/// Lets a scene event ask for the rating.
class BaseRateUsMarkCaller : public Component {
public:
    static Event<>& OnCheckRateUs() { return Shared<Statics>().onCheckRateUs; }

    void Describe(Fields& fields) override;
    virtual void OnCheckRateUsEvent() { OnCheckRateUs().Raise(); }

private:
    struct Statics {
        Event<> onCheckRateUs;
    };
};

class RateUsButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Button> _button;
    Ref<IRateUsRequest> _rateUs;
};

/// When it is enabled, shows one object if a rating can be asked for and another if not.
class RateUsEnabler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<SceneObject> _normalTransform;
    Ref<SceneObject> _rateUsTransform;
    Ref<IRateUsRequest> _rateUsRequest;
};

enum class MessageState { OK, YES, NO, RATED, REMIND, DECLINED, CLOSED };

/// Hears the answer of a system's own rating pop-up, which finds it by its object's name.
class AndroidRateUsPopUp : public Component {
public:
    static AndroidRateUsPopUp& Create() {
        return World::Current().CreateObject("AndroidRateUsPopUp").Add<AndroidRateUsPopUp>();
    }

    void SetLink(std::string link) { _appLink = std::move(link); }
    /// `result` is the number of a `MessageState`; any other text means closed.
    void OnRatePopUpCallBack(std::string_view result) const;

private:
    std::string _appLink;
};

}  // namespace Feedback::RateUs
