#pragma once

#include "core/contracts/rate_us_request.h"
#include "core/contracts/save_load.h"
#include "services/rate_us/rate_us.h"

namespace Feedback::Timer {

struct TargetTime {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    void Describe(Fields& fields);
    /// In seconds.
    double GetFullTime() const { return ((Days * 24.0 + Hours) * 60 + Minutes) * 60 + Seconds; }
};

}  // namespace Feedback::Timer

namespace Feedback::RateUs {

/// Asks for a rating at most once in a run, and once in a period or once ever.
class AbstractRateUsHandler : public Component, public IRateUsRequest {
public:
    /// Raised just before an ask.
    static Event<>& OnRequested() { return Shared<Statics>().onRequested; }
    /// The ask of this run is spent, or ruled out.
    static bool IsRequested() { return Shared<Statics>().isRequested; }

    void Describe(Fields& fields) override;
    void Construct(Cragspire::Save::ISaveLoad& saveLoad);

    bool IsAvailable() const override { return _rateUs && _rateUs->IsAvailable() && !IsRequested(); }
    void RequestRateUs() override;

protected:
    virtual bool IsReadyBaseCondition() const = 0;
    virtual std::unique_ptr<IRateUs> InitRateHandle() = 0;

private:
    struct Statics {
        Event<> onRequested;
        bool isRequested = false;
    };

    bool IsRuledOut() const;

    bool _ignorePeriod = false;  ///< Ask once ever.
    Timer::TargetTime _periodTime;
    bool _isDontDestroy = false;
    Cragspire::Save::ISaveLoad* _saveLoad = nullptr;
    std::unique_ptr<IRateUs> _rateUs;
    bool _isAsking = false;
};

class RateUsHandler : public AbstractRateUsHandler {
protected:
    bool IsReadyBaseCondition() const override { return true; }
    std::unique_ptr<IRateUs> InitRateHandle() override { return std::make_unique<RateUsAndroid>(); }
};

}  // namespace Feedback::RateUs
