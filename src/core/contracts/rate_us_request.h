#pragma once

namespace Feedback::RateUs {

/// Asks the player for a rating, when the rules allow.
class IRateUsRequest {
public:
    virtual ~IRateUsRequest() = default;
    virtual bool IsAvailable() const = 0;
    virtual void RequestRateUs() = 0;
};

}  // namespace Feedback::RateUs
