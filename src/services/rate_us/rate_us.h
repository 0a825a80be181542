#pragma once

#include "core/game.h"

namespace Feedback {
using namespace Engine;
}

namespace Feedback::RateUs {

/// The store's side of asking for a rating.
class IRateUs {
public:
    virtual ~IRateUs() = default;
    virtual bool IsAvailable() const = 0;
    virtual void ShowRateUs() = 0;
};

/// Keeps a request for the store's review ready. If preparing one fails there is none in this run.
class RateUsAndroid : public IRateUs, public Tracked {
public:
    RateUsAndroid() { StartTask(this, Prepare()); }

    bool IsAvailable() const override { return _reviewRequest.has_value(); }
    void ShowRateUs() override;

private:
    Task<> Prepare();
    Task<> Launch(std::string request);

    std::optional<std::string> _reviewRequest;
};

class EmptyRateUs : public IRateUs {
public:
    bool IsAvailable() const override { return false; }
    void ShowRateUs() override {}
};

class MockRateUs : public IRateUs {
public:
    bool IsAvailable() const override { return true; }
    void ShowRateUs() override { Log::Error("Show Rate Us"); }
};

}  // namespace Feedback::RateUs
